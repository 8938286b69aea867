// Exports of the findings: what the last call found and the run's totals.
#include "achados/achados.h"
#include "base/protecao.h"
#include "fiscarel.h"

using namespace fiscarel;
using achados::Etapa, achados::Gravidade;

namespace {

// The sign is tested before the cast, which would turn -1 into a huge index. The pointer goes into
// the call's list and must not outlive it.
const achados::Achado *achado(int32_t indice) {
  const auto lista = achados::Da_Chamada();
  return indice >= 0 && static_cast<std::size_t>(indice) < lista.size() ? &lista[indice] : nullptr;
}

// Gives 0 out of range, which a finding without a line or cause also gives: only the count from
// Info_Quantidade_Achados tells them apart.
template <typename Atributo> int32_t numero_de(int32_t indice, Atributo atributo) {
  return Protege<int32_t>(0, [&]() -> int32_t {
    const auto *encontrado = achado(indice);
    return encontrado == nullptr ? 0 : static_cast<int32_t>(atributo(*encontrado));
  });
}

// Null out of range: "" is a finding's empty text (a finding about no field).
template <typename Atributo> const char *texto_de(int32_t indice, Atributo atributo) {
  // The text belongs to the finding: a later call may overwrite or move it, so whoever needs it
  // longer must copy it.
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto *encontrado = achado(indice);
    return encontrado == nullptr ? nullptr : atributo(*encontrado).c_str();
  });
}

// Serves stage and severity alike, as both enums run from 1 to 2.
bool etapa_valida(int32_t etapa) { return etapa == 1 || etapa == 2; }

} // namespace

extern "C" {

// Valid indices run from 0 to this number minus 1, and start over with each call.
FISCAREL_API int32_t FISCAREL_CALL Info_Quantidade_Achados(void) {
  return Protege<int32_t>(0, [] { return static_cast<int32_t>(achados::Da_Chamada().size()); });
}

FISCAREL_API int32_t FISCAREL_CALL Info_Achado_Linha(int32_t indice) {
  return numero_de(indice, [](const auto &a) { return a.linha; });
}
// The return type is spelled out because a plain lambda would return a copy of the string, and
// c_str() would then point into a text already destroyed. The other text exports need it for the
// same reason.
FISCAREL_API const char *FISCAREL_CALL Info_Achado_Registro(int32_t indice) {
  return texto_de(indice, [](const auto &a) -> const std::string & { return a.registro; });
}
FISCAREL_API const char *FISCAREL_CALL Info_Achado_Campo(int32_t indice) {
  return texto_de(indice, [](const auto &a) -> const std::string & { return a.campo; });
}
FISCAREL_API int32_t FISCAREL_CALL Info_Achado_Numero_Campo(int32_t indice) {
  return numero_de(indice, [](const auto &a) { return a.numero_campo; });
}
FISCAREL_API const char *FISCAREL_CALL Info_Achado_Valor(int32_t indice) {
  return texto_de(indice, [](const auto &a) -> const std::string & { return a.valor; });
}
FISCAREL_API const char *FISCAREL_CALL Info_Achado_Regra(int32_t indice) {
  return texto_de(indice, [](const auto &a) -> const std::string & { return a.regra; });
}
FISCAREL_API const char *FISCAREL_CALL Info_Achado_Mensagem(int32_t indice) {
  return texto_de(indice, [](const auto &a) -> const std::string & { return a.mensagem; });
}
// 1 for import, 2 for validation; 0 is no stage, so here it does mark an index out of range.
FISCAREL_API int32_t FISCAREL_CALL Info_Achado_Etapa(int32_t indice) {
  return numero_de(indice, [](const auto &a) { return a.etapa; });
}
FISCAREL_API int32_t FISCAREL_CALL Info_Achado_Gravidade(int32_t indice) {
  return numero_de(indice, [](const auto &a) { return a.gravidade; });
}
FISCAREL_API int32_t FISCAREL_CALL Info_Achado_Causa(int32_t indice) {
  return numero_de(indice, [](const auto &a) { return a.causa; });
}

// Counts the whole run, not just the last call. A 0 leaves that argument open: (2, 0) sums
// validation errors and warnings, (0, 1) the errors of both stages.
FISCAREL_API int32_t FISCAREL_CALL Info_Total_Achados(int32_t etapa, int32_t gravidade) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    // An unknown code gives -1, because 0 is a real total.
    if ((etapa != 0 && !etapa_valida(etapa)) || (gravidade != 0 && !etapa_valida(gravidade)))
      return -1;
    // A 0 casts to a value without an enumerator, but Total then gets null in its place and never
    // reads it.
    const auto e = static_cast<Etapa>(etapa);
    const auto g = static_cast<Gravidade>(gravidade);
    return achados::Total(etapa == 0 ? nullptr : &e, gravidade == 0 ? nullptr : &g);
  });
}

} // extern "C"
