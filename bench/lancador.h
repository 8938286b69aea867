// Child processes for the whole-return measurements, started by a small
// process forked as the program begins. A child forked from this program
// would count in its peak memory the pages it copied from it, and this
// program grows as the in-process measurements run: the launcher stays as
// small as the program was at its start.
#pragma once

#include <string>
#include <vector>

namespace medicoes {

struct Processo {
  int codigo = -1; // exit status; -1 when the child did not exit
  double segundos = 0, cpu = 0;
  long pico_kib = 0;
};

// Forks the launcher; before anything else in main.
void Inicia_Lancador();
// Runs `argumentos` (the program first) with its standard output to
// `saida` and its errors discarded, and waits for it.
Processo Executa(const std::vector<std::string> &argumentos,
                 const std::string &saida = "/dev/null");

} // namespace medicoes
