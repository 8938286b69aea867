// Internal forms of the exported validators: true for a valid value. The
// argument is only read; nothing is thrown or shown (except the run guard of
// the table lookups).
#pragma once

#include <string_view>

#include "validadores/lista_validadores.h"

namespace fiscarel::validadores {

#define FISCAREL_DECLARA_VALIDADOR(nome) bool nome(std::string_view valor);
FISCAREL_VALIDADORES(FISCAREL_DECLARA_VALIDADOR)
#undef FISCAREL_DECLARA_VALIDADOR

bool vInscEst(std::string_view inscricao, std::string_view outro);

} // namespace fiscarel::validadores
