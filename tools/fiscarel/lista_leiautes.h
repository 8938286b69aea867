// `campos --leiaute` and `leiautes`: the catalogue layouts as the library
// describes them, the guide to a line of a return of a catalogue layout.
#pragma once

#include <string>

#include "relato.h"
#include "saidas.h"

namespace ferramenta {

// The register's place in the file and each field's name, type, size,
// decimals, required flag and valid values. 0, or 2 for an unknown register.
int lista_campos_do_leiaute(const std::string &leiaute, const std::string &registro, Saidas &saidas,
                            Relato &relato);

// Without a layout: the supported layouts. With one: its registers in file
// order. 0, or 2 for an unknown layout.
int lista_leiautes(const std::string &leiaute, Saidas &saidas, Relato &relato);

// True for a layout of the library's catalogue ("0008" ... "0012").
bool leiaute_do_catalogo(const std::string &leiaute);

} // namespace ferramenta
