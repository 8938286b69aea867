// Example run: starts a run, ends it and says where log.txt is.
#include <cstdio>
#include <filesystem>
#include <string>

#include "fiscarel.h"

int main(int argc, char **argv) {
  const std::string saida = argc > 1 ? argv[1] : "saida-exemplo";
  const std::string tabelas = argc > 2 ? argv[2] : "exemplos/tabelas";
  std::filesystem::create_directories(saida);
  if (Inicia_SPED(saida.c_str(), tabelas.c_str()) != 0) return 2;
  Finaliza_SPED();
  std::printf("log.txt: %s\n", (std::filesystem::absolute(saida) / "log.txt").c_str());
  return 0;
}
