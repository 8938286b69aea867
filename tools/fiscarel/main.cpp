// fiscarel: generates and checks an ECF file from the command line.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "comandos.h"
#include "console.h"

#ifdef _WIN32
#include <io.h>
#define FERRAMENTA_TERMINAL(f) _isatty(_fileno(f))
#else
#include <unistd.h>
#define FERRAMENTA_TERMINAL(f) isatty(fileno(f))
#endif

int main(int argc, char **argv) {
  [[maybe_unused]] const ferramenta::Console_UTF8 console;
  ferramenta::Saidas saidas{std::cout, std::cerr, FERRAMENTA_TERMINAL(stderr) != 0};
  try {
    return ferramenta::executa(std::vector<std::string>(argv + 1, argv + argc), saidas);
  } catch (const std::exception &erro) { // memory exhausted: say so rather than abort
    std::cerr << "fiscarel: erro inesperado: " << erro.what() << '\n';
    return 2;
  }
}
