// The exported writers, one per entry of the list of writers.
#include "achados/achados.h"
#include "base/protecao.h"
#include "classico/parametros.h"
#include "classico/registros.h"
#include "fiscarel.h"

using namespace fiscarel;
using namespace fiscarel::classico;

// Turns each entry of the list of writers into a C-linkage function. The macros expand a code and
// an arity into a wrapper that runs under Protege with -1 as its failure value, calls
// achados::Inicia_Chamada first and then writes. An entry (X001, 3) would give RegistroX001(c1,
// c2, c3), which hands registros::RX001 and its three pointers to Escreve_Registro.
#define FISCAREL_EXPORTA_REGISTRO(codigo, aridade)                                                 \
  extern "C" FISCAREL_API int32_t FISCAREL_CALL Registro##codigo(FISCAREL_PARAMETROS_##aridade) {  \
    const char *const argumentos[] = {FISCAREL_ARGUMENTOS_##aridade};                              \
    static_assert(sizeof argumentos / sizeof *argumentos == aridade);                              \
    return Protege(-1, [&] {                                                                       \
      achados::Inicia_Chamada();                                                                   \
      return Escreve_Registro(registros::R##codigo, argumentos);                                   \
    });                                                                                            \
  }

// For a writer without arguments: there is no array or table entry to pass, so the lambda captures
// nothing and calls the register's own Escreve_ function.
#define FISCAREL_EXPORTA_TOTALIZADOR(codigo)                                                       \
  extern "C" FISCAREL_API int32_t FISCAREL_CALL Registro##codigo(void) {                           \
    return Protege(-1, [] {                                                                        \
      achados::Inicia_Chamada();                                                                   \
      return registros::Escreve_##codigo();                                                        \
    });                                                                                            \
  }

// Both macros are passed by bare name and expand only inside the list, so a writer is added there.
FISCAREL_ESCRITORES(FISCAREL_EXPORTA_REGISTRO, FISCAREL_EXPORTA_TOTALIZADOR)
