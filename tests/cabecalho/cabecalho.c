/* The public header must compile alone, as C, under strict flags. */
#include "fiscarel.h"

/* The named results and field kinds keep the numbers callers were given, and
 * are constant expressions in C (a false condition makes the size negative). */
typedef char
    fiscarel_nomes_conferem[(FISCAREL_OK == 0 && FISCAREL_RECUSADO == -1 &&
                             FISCAREL_FALHA_ARQUIVOS == -2 && FISCAREL_ARGUMENTO_INVALIDO == -3 &&
                             FISCAREL_CAMPO_INEXISTENTE == 0 && FISCAREL_CAMPO_TEXTO == 1 &&
                             FISCAREL_CAMPO_NUMERO == 2 && FISCAREL_CAMPO_DATA == 3)
                                ? 1
                                : -1];

/* Callers test the version with the preprocessor, and read its two parts back
 * from the one number: a minor part of 100 or more would not. */
#if FISCAREL_VERSAO / 100 != FISCAREL_VERSAO_MAIOR || FISCAREL_VERSAO % 100 != FISCAREL_VERSAO_MENOR
#error "FISCAREL_VERSAO does not read back as FISCAREL_VERSAO_MAIOR and FISCAREL_VERSAO_MENOR"
#endif

int fiscarel_cabecalho_compila(void) {
  return (int)(sizeof(Tratador_Mensagem) + sizeof(Tratador_Mensagem_Contexto) +
               sizeof(fiscarel_nomes_conferem));
}
