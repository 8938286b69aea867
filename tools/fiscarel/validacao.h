// `validar`: one of the library's validators on a value typed by the user.
#pragma once

#include <string>
#include <vector>

#include "relato.h"
#include "saidas.h"

namespace ferramenta {

// `valores` holds the validator's name and its one or two values; `tabelas`
// the folder of the reference tables (empty when not given). Prints "válido"
// or "inválido" and answers 0 or 1; 2 for an unknown name, a wrong number of
// values, or a table lookup that cannot run.
int valida(const std::vector<std::string> &valores, const std::string &tabelas, Saidas &saidas,
           Relato &relato);

} // namespace ferramenta
