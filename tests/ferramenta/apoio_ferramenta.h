// Test support for the command-line tool, run in-process.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace teste {

struct Resultado {
  int codigo;
  std::string saida, erros;
};

// Runs `fiscarel` with these arguments, capturing its two outputs.
Resultado roda(const std::vector<std::string> &argumentos);

bool contem(const std::string &texto, std::string_view trecho);

} // namespace teste
