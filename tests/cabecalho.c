/* The public header must compile alone, as C, under strict flags. */
#include "fiscarel.h"

int fiscarel_cabecalho_compila(void) { return (int)sizeof(Tratador_Mensagem); }
