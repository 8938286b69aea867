// The validators as exported to callers: 1 for valid, 0 for invalid.
#include "fiscarel.h"

#include "lista_validadores.h"
#include "protecao.h"
#include "validadores.h"

using fiscarel::Argumento;
using fiscarel::Protege;

extern "C" {

// Argumento(valor) is built inside the lambda, so the conversion of the caller's pointer also runs
// under Protege and not before it. The internal form is named with its full namespace because a
// bare name here would find the export being defined. Its bool becomes the uint8_t answer, true as
// 1 and false as 0.
#define FISCAREL_EXPORTA_VALIDADOR(nome)                                                           \
  FISCAREL_API uint8_t FISCAREL_CALL nome(const char *valor) {                                     \
    return Protege<uint8_t>(0, [&] { return fiscarel::validacao::nome(Argumento(valor)); });       \
  }
// Expanded inside the extern "C" block, so that callers find each validator under its plain name,
// such as vCPF, without C++ name mangling.
FISCAREL_VALIDADORES(FISCAREL_EXPORTA_VALIDADOR)
#undef FISCAREL_EXPORTA_VALIDADOR

FISCAREL_API uint8_t FISCAREL_CALL vInscEst(const char *inscricao, const char *outro) {
  // Written by hand because the macro passes on one text; both conversions happen under the same
  // Protege call.
  return Protege<uint8_t>(
      0, [&] { return fiscarel::validacao::vInscEst(Argumento(inscricao), Argumento(outro)); });
}

} // extern "C"
