/*
 * Compares whole rule names, so one name inside a longer one does not match; a rule listed under
 * no register gives an empty list.
 */
#include "validacao/manual.h"

#include <algorithm>

#include "validacao/regra.h"

namespace fiscarel::validacao {

std::vector<const Registro_Manual *> Registros_Do_Manual(std::string_view regra) {
  std::vector<const Registro_Manual *> lista;
  for (const auto &registro : Registros_Manual())
    if (const auto regras = Palavras(registro.regras);
        std::ranges::find(regras, regra) != regras.end())
      lista.push_back(&registro);
  return lista;
}

} // namespace fiscarel::validacao
