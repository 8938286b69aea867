// Exports of the validation stage: which layouts it has rules for. Its
// findings are those of Finaliza_SPED (the findings exports).
#include "fiscarel.h"
#include "leiaute/leiaute.h"
#include "base/protecao.h"
#include "validacao/motor.h"

using namespace fiscarel;

extern "C" {

FISCAREL_API int32_t FISCAREL_CALL Leiaute_Quantidade_Regras_Validacao(const char *leiaute) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    const auto *encontrado = leiaute::Procura_Leiaute(Argumento(leiaute));
    return encontrado == nullptr ? -1 : validacao::Quantidade_Regras(*encontrado);
  });
}

} // extern "C"
