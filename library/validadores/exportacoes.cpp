// The validators as exported to callers: 1 for valid, 0 for invalid; and
// the same validators by name, for tools that dispatch at run time.
#include <cstring>
#include <iterator>

#include "fiscarel.h"

#include "base/protecao.h"
#include "validadores/lista_validadores.h"
#include "validadores/validadores.h"

using fiscarel::Argumento;
using fiscarel::Protege;

extern "C" {

// The exported function and the validator it wraps share one name, so the call inside is qualified
// to reach the C++ one.
#define FISCAREL_EXPORTA_VALIDADOR(nome)                                                           \
  FISCAREL_API uint8_t FISCAREL_CALL nome(const char *valor) {                                     \
    return Protege<uint8_t>(0, [&] { return fiscarel::validadores::nome(Argumento(valor)); });     \
  }
FISCAREL_VALIDADORES(FISCAREL_EXPORTA_VALIDADOR)
#undef FISCAREL_EXPORTA_VALIDADOR

FISCAREL_API uint8_t FISCAREL_CALL vInscEst(const char *inscricao, const char *outro) {
  // Written by hand because the macro makes functions of one argument; for the same reason it has
  // no entry in the table below, and asking for it by name answers -1.
  return Protege<uint8_t>(
      0, [&] { return fiscarel::validadores::vInscEst(Argumento(inscricao), Argumento(outro)); });
}

} // extern "C"

namespace {

struct Validador_Nomeado {
  const char *nome;
  uint8_t(FISCAREL_CALL *valida)(const char *);
  // Set by the list the validator comes from, not by the function itself.
  bool consulta_tabelas;
};

#define FISCAREL_NOMEADO(nome) {#nome, &nome, false},
#define FISCAREL_NOMEADO_TABELAS(nome) {#nome, &nome, true},
// The order of the three lists fixes each index, so a name added to an earlier list shifts those
// after it. The pointers are to the exported functions above.
const Validador_Nomeado nomeados[] = {FISCAREL_VALIDADORES_IDENTIFICACAO(FISCAREL_NOMEADO)
                                          FISCAREL_VALIDADORES_TABELAS(FISCAREL_NOMEADO_TABELAS)
                                              FISCAREL_VALIDADORES_CODIFICADOS(FISCAREL_NOMEADO)};
#undef FISCAREL_NOMEADO
#undef FISCAREL_NOMEADO_TABELAS

constexpr auto quantidade_nomeados = static_cast<int32_t>(std::size(nomeados));

// Exact, case-sensitive match; the null test comes first because strcmp needs a real string.
const Validador_Nomeado *procura(const char *nome) {
  if (nome == nullptr) return nullptr;
  for (const auto &validador : nomeados)
    if (std::strcmp(validador.nome, nome) == 0) return &validador;
  return nullptr;
}

} // namespace

extern "C" {

FISCAREL_API int32_t FISCAREL_CALL Info_Quantidade_Validadores(void) {
  return Protege(quantidade_nomeados, [] { return quantidade_nomeados; });
}

// The name is a string literal: it lasts as long as the library is loaded and must not be freed.
FISCAREL_API const char *FISCAREL_CALL Info_Nome_Validador(int32_t indice) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    return indice >= 0 && indice < quantidade_nomeados ? nomeados[indice].nome : nullptr;
  });
}

FISCAREL_API int32_t FISCAREL_CALL Info_Validador_Tabelas(const char *nome) {
  return Protege(-1, [&] {
    const auto *validador = procura(nome);
    return validador == nullptr ? -1 : validador->consulta_tabelas ? 1 : 0;
  });
}

// Compare the answer with 1, since -1 for an unknown name also counts as true in C: "vIND_MOV"
// gives 1 for "1" and 0 for "5", while "vind_mov" gives -1.
FISCAREL_API int32_t FISCAREL_CALL Valida_Por_Nome(const char *nome, const char *valor) {
  return Protege(-1, [&] {
    const auto *validador = procura(nome);
    return validador == nullptr ? -1 : static_cast<int32_t>(validador->valida(valor));
  });
}

} // extern "C"
