#include "texto1252.h"

namespace fiscarel {
namespace {

// Code points of the bytes 0x80 to 0x9F; 0 marks the five unassigned ones,
// which are passed on as the control characters of the same value.
constexpr char16_t faixa_80_9f[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void anexa_utf8(std::string &saida, char32_t c) {
  if (c < 0x80) {
    saida += static_cast<char>(c);
  } else if (c < 0x800) {
    saida += static_cast<char>(0xC0 | (c >> 6));
    saida += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    saida += static_cast<char>(0xE0 | (c >> 12));
    saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    saida += static_cast<char>(0x80 | (c & 0x3F));
  }
}

} // namespace

std::string cp1252_para_utf8(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size() + texto.size() / 4);
  for (unsigned char b : texto) {
    char32_t c = b;
    if (b >= 0x80 && b <= 0x9F && faixa_80_9f[b - 0x80] != 0) c = faixa_80_9f[b - 0x80];
    anexa_utf8(saida, c);
  }
  return saida;
}

} // namespace fiscarel
