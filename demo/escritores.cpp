/*
 * Lists the library's registers with their field counts, read once on first use, and calls a
 * writer by its code.
 */
#include "escritores.h"

#include "fiscarel.h"

namespace painel {

const std::vector<Escritor> &escritores() {
  static const std::vector<Escritor> lista = [] {
    std::vector<Escritor> lidos;
    for (int32_t i = 0; i < Info_Quantidade_Registros(); ++i) {
      const char *codigo = Info_Codigo_Registro(i);
      lidos.push_back({codigo, static_cast<std::size_t>(Info_Quantidade_Campos(codigo))});
    }
    return lidos;
  }();
  return lista;
}

// The pointer leads into the static list, which never changes, so it stays valid.
const Escritor *escritor(const std::string &codigo) {
  for (const auto &e : escritores())
    if (codigo == e.codigo) return &e;
  return nullptr;
}

// The window opens classic runs only (Inicia_SPED), where the call by code is
// the writer's own export.
int32_t chama(const Escritor &escritor, const std::vector<std::string> &campos) {
  // Checked before the library is reached, so a wrong count writes nothing.
  if (campos.size() != escritor.campos) return chamada_invalida;
  std::vector<const char *> textos;
  // The pointers borrow from campos, which must stay untouched until Grava_Registro returns.
  for (const auto &campo : campos)
    textos.push_back(campo.c_str());
  return Grava_Registro(escritor.codigo.c_str(), textos.data(),
                        static_cast<int32_t>(textos.size()));
}

} // namespace painel
