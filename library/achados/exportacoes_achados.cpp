// Exports of the findings: what the last call found, the run's totals, and
// the caller's own findings about its input.
#include "achados/achados.h"
#include "achados/erro_txt.h"
#include "estado.h"
#include "fiscarel.h"
#include "leiaute/geracao.h"
#include "protecao.h"

using namespace fiscarel;
using achados::Etapa, achados::Gravidade;

namespace {

const achados::Achado *achado(int32_t indice) {
  const auto lista = achados::Da_Chamada();
  return indice >= 0 && static_cast<std::size_t>(indice) < lista.size() ? &lista[indice] : nullptr;
}

template <typename Atributo> int32_t numero_de(int32_t indice, Atributo atributo) {
  return Protege<int32_t>(0, [&]() -> int32_t {
    const auto *encontrado = achado(indice);
    return encontrado == nullptr ? 0 : static_cast<int32_t>(atributo(*encontrado));
  });
}

// Null out of range: "" is a finding's empty text (a finding about no field).
template <typename Atributo> const char *texto_de(int32_t indice, Atributo atributo) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto *encontrado = achado(indice);
    return encontrado == nullptr ? nullptr : atributo(*encontrado).c_str();
  });
}

bool etapa_valida(int32_t etapa) { return etapa == 1 || etapa == 2; }

// A finding of the caller's joins the run's: counted, and in a catalogue run
// written to erro.txt (a classic run's erro.txt holds the writers' blocks only).
void registra(const achados::Achado &achado) {
  if (leiaute::Leiaute_Geracao() != nullptr)
    achados::Grava_Achados(achado.linha, achado.registro, false);
}

} // namespace

extern "C" {

FISCAREL_API int32_t FISCAREL_CALL Registra_Linha_Ilegivel(int32_t linha, const char *codigo,
                                                           const char *regra,
                                                           const char *mensagem) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    achados::Inicia_Chamada();
    if (!Verifica_Inicio()) return -1;
    const auto &achado =
        achados::Adiciona(linha > 0 ? linha : 0, Argumento(codigo), Argumento(regra),
                          Argumento(mensagem), Etapa::Importacao, Gravidade::Erro);
    if (leiaute::Leiaute_Geracao() != nullptr)
      leiaute::Linha_Ilegivel(achado.linha, achado.registro);
    registra(achado);
    return 0;
  });
}

FISCAREL_API int32_t FISCAREL_CALL Registra_Achado(int32_t linha, const char *registro,
                                                   const char *campo, int32_t numero_campo,
                                                   const char *valor, const char *regra,
                                                   const char *mensagem, int32_t etapa,
                                                   int32_t gravidade, int32_t causa) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    achados::Inicia_Chamada();
    if (!etapa_valida(etapa) || !etapa_valida(gravidade)) return -3;
    if (!Verifica_Inicio()) return -1;
    auto &achado = achados::Adiciona(linha > 0 ? linha : 0, Argumento(registro), Argumento(regra),
                                     Argumento(mensagem), static_cast<Etapa>(etapa),
                                     static_cast<Gravidade>(gravidade));
    achado.campo.assign(Argumento(campo));
    achado.numero_campo = numero_campo > 0 ? numero_campo : 0;
    achado.valor.assign(Argumento(valor));
    achado.causa = causa > 0 ? causa : 0;
    registra(achado);
    return 0;
  });
}

FISCAREL_API int32_t FISCAREL_CALL Info_Quantidade_Achados(void) {
  return Protege<int32_t>(0, [] { return static_cast<int32_t>(achados::Da_Chamada().size()); });
}

FISCAREL_API int32_t FISCAREL_CALL Info_Achado_Linha(int32_t indice) {
  return numero_de(indice, [](const auto &a) { return a.linha; });
}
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
FISCAREL_API int32_t FISCAREL_CALL Info_Achado_Etapa(int32_t indice) {
  return numero_de(indice, [](const auto &a) { return a.etapa; });
}
FISCAREL_API int32_t FISCAREL_CALL Info_Achado_Gravidade(int32_t indice) {
  return numero_de(indice, [](const auto &a) { return a.gravidade; });
}
FISCAREL_API int32_t FISCAREL_CALL Info_Achado_Causa(int32_t indice) {
  return numero_de(indice, [](const auto &a) { return a.causa; });
}

FISCAREL_API int32_t FISCAREL_CALL Info_Total_Achados(int32_t etapa, int32_t gravidade) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    if ((etapa != 0 && !etapa_valida(etapa)) || (gravidade != 0 && !etapa_valida(gravidade)))
      return -1;
    const auto e = static_cast<Etapa>(etapa);
    const auto g = static_cast<Gravidade>(gravidade);
    return achados::Total(etapa == 0 ? nullptr : &e, gravidade == 0 ? nullptr : &g);
  });
}

} // extern "C"
