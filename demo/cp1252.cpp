#include "cp1252.h"

#include <QList>
#include <array>

namespace painel {
namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where the code page has a hole.
constexpr std::array<char16_t, 32> faixa_80_9f = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char byte_de(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < faixa_80_9f.size(); ++i)
    if (faixa_80_9f[i] != 0 && faixa_80_9f[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

} // namespace

std::string para_cp1252(const QString &texto) {
  std::string saida;
  for (char32_t c : texto.toUcs4())
    saida += byte_de(c);
  return saida;
}

QString de_cp1252(std::string_view texto) {
  QString saida;
  saida.reserve(static_cast<qsizetype>(texto.size()));
  for (unsigned char b : texto) {
    char16_t c = b;
    if (b >= 0x80 && b <= 0x9F) c = faixa_80_9f[b - 0x80] != 0 ? faixa_80_9f[b - 0x80] : u'\uFFFD';
    saida += QChar(c);
  }
  return saida;
}

} // namespace painel
