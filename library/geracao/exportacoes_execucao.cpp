// Run-control exports.
#include "fiscarel.h"

#include "classico/conclusao.h"
#include "geracao/ciclo.h"
#include "gravacao/gravacao.h"
#include "base/mensagens.h"
#include "base/protecao.h"

using namespace fiscarel;

// The header's version is the project's (CMake's project(VERSION)).
static_assert(FISCAREL_VERSAO_MAIOR == FISCAREL_VERSAO_PROJETO_MAIOR &&
                  FISCAREL_VERSAO_MENOR == FISCAREL_VERSAO_PROJETO_MENOR,
              "include/fiscarel.h: FISCAREL_VERSAO_MAIOR/MENOR differ from project(VERSION)");

extern "C" {

FISCAREL_API void FISCAREL_CALL Define_Tratador_Mensagem(Tratador_Mensagem tratador) {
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
    return fiscarel::Inicia_SPED(Argumento(diretorio_saida), Argumento(diretorio_entrada));
  });
}

FISCAREL_API void FISCAREL_CALL Finaliza_SPED(void) {
  Protege(0, [] {
    fiscarel::Finaliza_SPED();
    return 0;
  });
}

FISCAREL_API void Trata_SPED(const char *linha) {
  Protege(0, [&] {
    if (fiscarel::Grava_Linha(Argumento(linha))) Confirma_Texto();
    return 0;
  });
}

FISCAREL_API int32_t FISCAREL_CALL Define_Modo_Gravacao(int32_t modo) {
  return Protege(-1, [&] { return Define_Modo(modo); });
}

FISCAREL_API int32_t FISCAREL_CALL Info_Registros_Nao_Gravados(void) {
  return Protege(0, [] { return Registros_Nao_Gravados(); });
}

FISCAREL_API int32_t FISCAREL_CALL Info_Blocos_Diagnostico(void) {
  return Protege(0, [] { return Blocos_Diagnostico(); });
}

} // extern "C"
