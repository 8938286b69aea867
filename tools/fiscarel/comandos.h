// The command line of `fiscarel`: gerar, conferir, validar, campos, leiautes, tabela,
// ajuda.
#pragma once

#include <string>
#include <vector>

#include "saidas.h"

namespace ferramenta {

// Runs the command named by the first argument (argv without the program
// name) and answers the exit status.
int executa(const std::vector<std::string> &argumentos, Saidas &saidas);

} // namespace ferramenta
