// Texts numbered in the order they are added and found again by open
// addressing in one flat table: a rule that looks up hundreds of thousands
// of accounts pays no node and no copy per text. The texts are views that
// must outlive the index (the record store's fields do).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace fiscarel::validacao {

class Indice_Textos {
public:
  static constexpr uint32_t ausente = UINT32_MAX;

  explicit Indice_Textos(std::size_t previstos = 0);
  // The text's number, given it now if it is new.
  uint32_t Acrescenta(std::string_view texto);
  // Its number, or `ausente`.
  uint32_t Procura(std::string_view texto) const;
  std::size_t Quantidade() const { return textos_.size(); }
  std::string_view Texto(uint32_t numero) const { return textos_[numero]; }

private:
  std::vector<std::string_view> textos_;
  std::vector<uint32_t> posicoes_; // per slot: the text's number + 1; 0 empty
  std::size_t mascara_ = 0;

  std::size_t posicao(std::string_view texto) const;
  void cresce();
};

} // namespace fiscarel::validacao
