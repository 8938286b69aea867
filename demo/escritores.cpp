#include "escritores.h"

#include <utility>

#include "fiscarel.h"
#include "lista_escritores.h"

namespace painel {
namespace {

template <typename Funcao, std::size_t... I>
int32_t aplica(Funcao funcao, const std::vector<std::string> &campos, std::index_sequence<I...>) {
  if (campos.size() != sizeof...(I)) return chamada_invalida;
  return funcao(campos[I].c_str()...);
}

// The exports are taken by address through the library's own list, so a
// writer added there gets its button (and needs its samples) here.
#define PAINEL_ESCRITOR(codigo, n)                                                                 \
  Escritor{#codigo, [](const std::vector<std::string> &campos) {                                   \
             return aplica(&Registro##codigo, campos, std::make_index_sequence<n>{});              \
           }},
#define PAINEL_ESCRITOR_SEM_CAMPOS(codigo)                                                         \
  Escritor{#codigo, [](const std::vector<std::string> &campos) {                                   \
             return campos.empty() ? Registro##codigo() : chamada_invalida;                        \
           }},

} // namespace

const std::vector<Escritor> &escritores() {
  static const std::vector<Escritor> lista{
      FISCAREL_ESCRITORES(PAINEL_ESCRITOR, PAINEL_ESCRITOR_SEM_CAMPOS)};
  return lista;
}

const Escritor *escritor(const std::string &codigo) {
  for (const auto &e : escritores())
    if (codigo == e.codigo) return &e;
  return nullptr;
}

} // namespace painel
