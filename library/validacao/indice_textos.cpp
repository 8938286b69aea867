/*
 * Numbers texts through a table of slots that point into the list of texts; since the list never
 * reorders, growing the table leaves the numbers unchanged.
 */
#include "validacao/indice_textos.h"

#include <functional>

namespace fiscarel::validacao {

namespace {

// The size must be a power of two for `mascara_` to wrap a probe: 100 expected texts ask for 200
// slots and get 256, mask 255.
std::size_t potencia_de_dois(std::size_t minimo) {
  std::size_t tamanho = 16;
  while (tamanho < minimo)
    tamanho *= 2;
  return tamanho;
}

} // namespace

Indice_Textos::Indice_Textos(std::size_t previstos) {
  // At most half full: probes stay short.
  posicoes_.assign(potencia_de_dois(previstos * 2), 0);
  mascara_ = posicoes_.size() - 1;
  textos_.reserve(previstos);
}

// The slot holding the text, or the empty one where it would go.
std::size_t Indice_Textos::posicao(std::string_view texto) const {
  std::size_t i = std::hash<std::string_view>()(texto) & mascara_;
  // Ends only because an empty slot always remains.
  while (posicoes_[i] != 0 && textos_[posicoes_[i] - 1] != texto)
    i = (i + 1) & mascara_;
  return i;
}

void Indice_Textos::cresce() {
  posicoes_.assign(posicoes_.size() * 2, 0);
  mascara_ = posicoes_.size() - 1;
  for (uint32_t numero = 0; numero < textos_.size(); ++numero)
    posicoes_[posicao(textos_[numero])] = numero + 1;
}

uint32_t Indice_Textos::Acrescenta(std::string_view texto) {
  auto i = posicao(texto);
  if (posicoes_[i] != 0) return posicoes_[i] - 1;
  // With 16 slots the ninth text grows the table (18 > 16), and its slot must be sought again.
  if ((textos_.size() + 1) * 2 > posicoes_.size()) {
    cresce();
    i = posicao(texto);
  }
  textos_.push_back(texto);
  posicoes_[i] = static_cast<uint32_t>(textos_.size());
  return posicoes_[i] - 1;
}

uint32_t Indice_Textos::Procura(std::string_view texto) const {
  const auto numero = posicoes_[posicao(texto)];
  return numero == 0 ? ausente : numero - 1;
}

} // namespace fiscarel::validacao
