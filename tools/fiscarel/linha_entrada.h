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
// The same into a line kept by the caller: its strings keep their capacity,
// so a reader of many lines stops allocating once they have grown.
void separa_campos(std::string_view linha, Linha_Entrada &lida);

} // namespace ferramenta
