#include "validacao/manual.h"

namespace fiscarel::validacao {

std::vector<const Registro_Manual *> Registros_Do_Manual(std::string_view regra) {
  std::vector<const Registro_Manual *> lista;
  for (const auto &registro : Registros_Manual()) {
    std::string_view regras = registro.regras;
    while (!regras.empty()) {
      const auto fim = regras.find(' ');
      if (regras.substr(0, fim) == regra) {
        lista.push_back(&registro);
        break;
      }
      if (fim == std::string_view::npos) break;
      regras.remove_prefix(fim + 1);
    }
  }
  return lista;
}

} // namespace fiscarel::validacao
