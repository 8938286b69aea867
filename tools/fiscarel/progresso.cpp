/*
 * Draws a progress text over itself on one line, using a carriage return and no line feed.
 * avanca() limits how often it draws, and apaga() blanks the widest text drawn since the last
 * erasure.
 */
#include "progresso.h"

namespace ferramenta {

namespace {

using namespace std::chrono_literals;
constexpr auto espera_inicial = 1s;
constexpr auto intervalo = 200ms;
constexpr unsigned linhas_entre_consultas = 256; // the clock is not read on every line

std::string com_milhares(long numero) {
  std::string digitos = std::to_string(numero), agrupado;
  for (std::size_t i = 0; i < digitos.size(); ++i) {
    // A dot goes in where the digits left are a multiple of three: 12345 has three left at index
    // 2, giving "12.345".
    if (i > 0 && (digitos.size() - i) % 3 == 0) agrupado += '.';
    agrupado += digitos[i];
  }
  return agrupado;
}

} // namespace

std::string texto_progresso(long linha, std::uintmax_t bytes, std::uintmax_t total_bytes) {
  std::string texto = "linha " + com_milhares(linha);
  if (total_bytes > 0) {
    // Capped at 100 for an input that grew after its size was taken; the division rounds down.
    const auto percentual = bytes >= total_bytes ? 100 : bytes * 100 / total_bytes;
    texto += " (" + std::to_string(percentual) + "%)";
  }
  return texto;
}

Progresso::Progresso(std::ostream &destino, bool ativo, std::uintmax_t total_bytes)
    : destino_(destino), ativo_(ativo), total_(total_bytes), inicio_(Relogio::now()),
      ultimo_desenho_(inicio_) {}

void Progresso::avanca(long linha, std::uintmax_t bytes) {
  if (!ativo_ || ++chamadas_ % linhas_entre_consultas != 0) return;
  const auto agora = Relogio::now();
  if (agora - inicio_ < espera_inicial || agora - ultimo_desenho_ < intervalo) return;
  ultimo_desenho_ = agora;
  const auto texto = "Gerando: " + texto_progresso(linha, bytes, total_);
  destino_ << '\r' << texto;
  // Spaces cover the tail of a longer text drawn before.
  if (texto.size() < largura_desenhada_)
    destino_ << std::string(largura_desenhada_ - texto.size(), ' ');
  destino_.flush();
  largura_desenhada_ = std::max(largura_desenhada_, texto.size());
}

void Progresso::apaga() {
  // Zero means nothing is on the line, so an inactive indicator writes nothing.
  if (largura_desenhada_ == 0) return;
  destino_ << '\r' << std::string(largura_desenhada_, ' ') << '\r';
  destino_.flush();
  largura_desenhada_ = 0;
}

} // namespace ferramenta
