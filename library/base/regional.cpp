/*
 * Writes amounts with the Brazilian separators and reads the local year; the two functions share
 * no state.
 */
#include "base/regional.h"

#include <ctime>

namespace fiscarel::regional {

std::string formata_centesimos(int64_t centesimos) {
  std::string inteiros = std::to_string(centesimos / 100);
  std::string agrupado;
  const auto n = inteiros.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A dot goes in where a multiple of three digits remains: 123456789 gives "1234567", grouped
    // as "1.234.567", and then ",89".
    if (i > 0 && (n - i) % 3 == 0) agrupado += separador_milhar;
    agrupado += inteiros[i];
  }
  const auto resto = centesimos % 100;
  agrupado += separador_decimal;
  agrupado += static_cast<char>('0' + resto / 10);
  agrupado += static_cast<char>('0' + resto % 10);
  return agrupado;
}

int ano_corrente() {
  std::time_t agora = std::time(nullptr);
  std::tm partes{};
#ifdef _WIN32
  localtime_s(&partes, &agora);
#else
  localtime_r(&agora, &partes);
#endif
  // tm_year counts from 1900.
  return partes.tm_year + 1900;
}

} // namespace fiscarel::regional
