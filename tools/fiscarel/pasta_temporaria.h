// A fresh folder of our own under the system's temporary folder, removed
// with everything in it when the object goes away.
#pragma once

#include <filesystem>
#include <string>

namespace ferramenta {

class Pasta_Temporaria {
public:
  // `prefixo` names the folder ("fiscarel-validar-..."); criada() tells
  // whether it exists.
  explicit Pasta_Temporaria(const std::string &prefixo);
  ~Pasta_Temporaria();
  Pasta_Temporaria(const Pasta_Temporaria &) = delete;
  Pasta_Temporaria &operator=(const Pasta_Temporaria &) = delete;

  bool criada() const { return criada_; }
  const std::filesystem::path &caminho() const { return caminho_; }

private:
  std::filesystem::path caminho_;
  bool criada_ = false;
};

} // namespace ferramenta
