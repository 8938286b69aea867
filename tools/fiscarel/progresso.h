// Progress indicator for long inputs, drawn on one terminal line.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

namespace ferramenta {

// "linha 12.345 (37%)".
std::string texto_progresso(long linha, std::uintmax_t bytes, std::uintmax_t total_bytes);

class Progresso {
public:
  // Draws nothing unless `ativo` (the destination is a terminal).
  Progresso(std::ostream &destino, bool ativo, std::uintmax_t total_bytes);

  // Cheap to call per line: looks at the clock now and then, and draws only
  // once the input has taken more than a moment.
  void avanca(long linha, std::uintmax_t bytes);
  // Removes the indicator so that a message or the summary starts clean.
  void apaga();

private:
  using Relogio = std::chrono::steady_clock;
  std::ostream &destino_;
  bool ativo_;
  std::uintmax_t total_;
  Relogio::time_point inicio_, ultimo_desenho_;
  std::size_t largura_desenhada_ = 0;
  unsigned chamadas_ = 0;
};

} // namespace ferramenta
