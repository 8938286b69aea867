/*
 * Makes a randomly named folder in the constructor and removes it in the destructor.
 */
#include "pasta_temporaria.h"

#include <random>

namespace ferramenta {

namespace fs = std::filesystem;

Pasta_Temporaria::Pasta_Temporaria(const std::string &prefixo) {
  std::random_device aleatorio;
  std::error_code erro;
  const auto base = fs::temp_directory_path(erro);
  // create_directory() answers false without an error when the folder already exists, so another
  // name is tried, up to 8 in all; an error ends the loop.
  for (int tentativa = 0; tentativa < 8 && !erro && !criada_; ++tentativa) {
    caminho_ = base / (prefixo + std::to_string(aleatorio()) + std::to_string(aleatorio()));
    criada_ = fs::create_directory(caminho_, erro);
  }
}

Pasta_Temporaria::~Pasta_Temporaria() {
  std::error_code ignorado;
  if (criada_) fs::remove_all(caminho_, ignorado);
}

} // namespace ferramenta
