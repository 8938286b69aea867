// Splits a command's arguments into values and options ("--saida PASTA",
// "--saida=PASTA", "--manter-totais"). A lone "-" or "-1" is a value.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ferramenta {

struct Opcoes_Aceitas {
  std::vector<std::string_view> com_valor; // "--saida"
  std::vector<std::string_view> chaves;    // "--manter-totais"
};

struct Argumentos {
  std::vector<std::string> valores;
  std::map<std::string, std::string, std::less<>> opcoes;
  std::set<std::string, std::less<>> chaves;
  std::string erro; // in Portuguese; empty when the arguments are well formed
};

Argumentos separa_argumentos(const std::vector<std::string> &brutos, const Opcoes_Aceitas &aceitas);

} // namespace ferramenta
