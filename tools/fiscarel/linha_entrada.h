// One line of the input in the file's own layout: "|C050|f1|...|fn|".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ferramenta {

struct Linha_Entrada {
  bool valida = false;
  std::string codigo;
  std::vector<std::string> campos;
  std::string problema; // in Portuguese, when not valid
};

// Splits a Windows-1252 line into its register code and fields.
Linha_Entrada separa_campos(std::string_view linha);

} // namespace ferramenta
