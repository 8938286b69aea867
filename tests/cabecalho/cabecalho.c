/* The public header must compile alone, as C, under strict flags. */
#include "fiscarel.h"

/* The named results and field kinds keep the numbers callers were given, and
 * are constant expressions in C (a false condition makes the size negative). */
typedef char
    fiscarel_nomes_conferem[(FISCAREL_OK == 0 && FISCAREL_RECUSADO == -1 &&
                             FISCAREL_FALHA_ARQUIVOS == -2 && FISCAREL_ARGUMENTO_INVALIDO == -3 &&
                             FISCAREL_CAMPO_INEXISTENTE == 0 && FISCAREL_CAMPO_TEXTO == 1 &&
                             FISCAREL_CAMPO_NUMERO == 2 && FISCAREL_CAMPO_DATA == 3 &&
                             FISCAREL_VERSAO == 110)
                                ? 1
                                : -1];

int fiscarel_cabecalho_compila(void) {
  return (int)(sizeof(Tratador_Mensagem) + sizeof(Tratador_Mensagem_Contexto) +
               sizeof(fiscarel_nomes_conferem));
}
