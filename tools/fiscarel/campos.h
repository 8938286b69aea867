// `campos`: the fields of a register, the user's guide to an input line.
#pragma once

#include <string>

#include "relato.h"
#include "saidas.h"

namespace ferramenta {

// Lists number, kind, maximum length and description of every field, in line
// order. Answers 0, or 2 for an unknown register.
int lista_campos(const std::string &registro, Saidas &saidas, Relato &relato);

} // namespace ferramenta
