// Every register's data, declared from the list of writers.
#pragma once

#include "lista_escritores.h"
#include "registro.h"

namespace fiscarel::registros {

#define FISCAREL_DECLARA_REGISTRO(codigo, aridade) extern const Registro R##codigo;
#define FISCAREL_DECLARA_TOTALIZADOR(codigo) int32_t Escreve_##codigo();
FISCAREL_ESCRITORES(FISCAREL_DECLARA_REGISTRO, FISCAREL_DECLARA_TOTALIZADOR)
#undef FISCAREL_DECLARA_REGISTRO
#undef FISCAREL_DECLARA_TOTALIZADOR

} // namespace fiscarel::registros
