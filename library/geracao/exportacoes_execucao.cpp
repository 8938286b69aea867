// Run-control exports: the message handler, opening a run (classic or of
// a catalogue layout), ending it, the write mode and what the run wrote.
#include <string>

#include "base/mensagens.h"
#include "base/protecao.h"
#include "fiscarel.h"
#include "geracao/ciclo.h"
#include "gravacao/emissao.h"
#include "gravacao/gravacao.h"
#include "importacao/importacao.h"
#include "leiaute/leiaute.h"
#include "texto1252.h"

using namespace fiscarel;

namespace {

using namespace literais;

// The first layouts are written by the fixed writers.
bool leiaute_classico(std::string_view codigo) {
  // Exact text match: a code such as "1" or an empty one is not classic and goes on to the
  // catalogue lookup in Inicia_ECF.
  return codigo == "0001" || codigo == "0002" || codigo == "0003" || codigo == "0004";
}

// Feeds the refusal message of Inicia_ECF: the four classic codes are fixed here, the rest come
// from the catalogue, so a layout added there shows up without a change to this function.
std::string leiautes_suportados() {
  std::string lista = "0001, 0002, 0003, 0004";
  for (const auto &leiaute : leiaute::Leiautes()) {
    lista += ", ";
    lista += leiaute.codigo;
  }
  return lista;
}

} // namespace

// The header's version is the project's (CMake's project(VERSION)).
static_assert(FISCAREL_VERSAO_MAIOR == FISCAREL_VERSAO_PROJETO_MAIOR &&
                  FISCAREL_VERSAO_MENOR == FISCAREL_VERSAO_PROJETO_MENOR,
              "include/fiscarel.h: FISCAREL_VERSAO_MAIOR/MENOR differ from project(VERSION)");

extern "C" {

FISCAREL_API void FISCAREL_CALL Define_Tratador_Mensagem(Tratador_Mensagem tratador) {
  // The lambda returns 0 only to give Protege a value; the export itself returns nothing.
  Protege(0, [&] {
    Define_Tratador(tratador);
    return 0;
  });
}

FISCAREL_API void FISCAREL_CALL
Define_Tratador_Mensagem_Contexto(Tratador_Mensagem_Contexto tratador, void *contexto) {
  Protege(0, [&] {
    Define_Tratador(tratador, contexto);
    return 0;
  });
}

FISCAREL_API int32_t FISCAREL_CALL Info_Versao(void) {
  return Protege(FISCAREL_VERSAO, [] { return FISCAREL_VERSAO; });
}

FISCAREL_API int32_t FISCAREL_CALL Inicia_SPED(const char *diretorio_saida,
                                               const char *diretorio_entrada) {
  return Protege(-2, [&] {
    // The null layout is what makes the run a classic one; Inicia_ECF passes the same for the
    // codes "0001" to "0004".
    return geracao::Inicia(Argumento(diretorio_saida), Argumento(diretorio_entrada), nullptr);
  });
}

FISCAREL_API int32_t FISCAREL_CALL Inicia_ECF(const char *diretorio_saida,
                                              const char *diretorio_entrada, const char *leiaute) {
  return Protege(-2, [&]() -> int32_t {
    const auto codigo = Argumento(leiaute);
    // Classic codes are settled before the catalogue is searched: "0003" starts the run with a
    // null layout, while a catalogue code passes on the layout found.
    if (leiaute_classico(codigo))
      return geracao::Inicia(Argumento(diretorio_saida), Argumento(diretorio_entrada), nullptr);
    const auto *escolhido = leiaute::Procura_Leiaute(codigo);
    if (escolhido == nullptr) {
      // An unknown code is refused before geracao::Inicia is called, so the message is shown and
      // -3 returned without a run being started.
      Mostra_Mensagem("Erro. Leiaute não suportado: \""_cp + std::string(codigo) +
                      "\". Leiautes suportados: " + leiautes_suportados() + ".");
      return -3;
    }
    return geracao::Inicia(Argumento(diretorio_saida), Argumento(diretorio_entrada), escolhido);
  });
}

FISCAREL_API const char *FISCAREL_CALL Info_Leiaute_Geracao(void) {
  return Protege<const char *>("", [&]() -> const char * {
    const auto *leiaute = importacao::Leiaute_Geracao();
    // A null layout, as in a classic run, gives an empty string rather than a null pointer.
    // Otherwise the pointer is to the layout's own text, which the caller must not free.
    return leiaute == nullptr ? "" : leiaute->codigo;
  });
}

FISCAREL_API int32_t FISCAREL_CALL Info_Erros_Estrutura(void) {
  return Protege<int32_t>(0, [&]() -> int32_t { return importacao::Erros_Estrutura(); });
}

FISCAREL_API void FISCAREL_CALL Finaliza_SPED(void) {
  Protege(0, [] {
    geracao::Finaliza();
    return 0;
  });
}

FISCAREL_API int32_t FISCAREL_CALL Info_Geracao_Concluida(void) {
  return Protege<int32_t>(-1, [] { return geracao::Situacao(); });
}

FISCAREL_API void Trata_SPED(const char *linha) {
  Protege(0, [&] {
    // The text belongs to no writer call, so Confirma_Texto is used instead of Confirma_Registro:
    // a full batch is written, but no counters are remembered for this line.
    if (gravacao::Grava_Linha(Argumento(linha))) gravacao::Confirma_Texto();
    return 0;
  });
}

FISCAREL_API int32_t FISCAREL_CALL Define_Modo_Gravacao(int32_t modo) {
  // Goes through geracao, because the setter in gravacao stores the mode without checking whether
  // a run is open.
  return Protege(-1, [&] { return geracao::Define_Modo(modo); });
}

FISCAREL_API int32_t FISCAREL_CALL Info_Registros_Nao_Gravados(void) {
  // In batch mode the count can still rise when the run ends, as the last batch is written then;
  // it returns to zero when the next run is prepared.
  return Protege(0, [] { return gravacao::Registros_Nao_Gravados(); });
}

FISCAREL_API int32_t FISCAREL_CALL Info_Blocos_Diagnostico(void) {
  return Protege(0, [] { return gravacao::Blocos_Diagnostico(); });
}

} // extern "C"
