// Windows-1252 text for a project whose sources are UTF-8, shared by the
// library, the tool, the demo and the test programs (target `texto1252`).
//
// Every literal the library writes (messages, descriptions, notes) is typed
// in UTF-8 and turned into Windows-1252 at compile time with the `_cp`
// suffix: "Inválido"_cp is a `const char *` to static bytes. A character that
// Windows-1252 cannot hold stops the build.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace fiscarel {

template <std::size_t N> struct LiteralUtf8 {
  char bytes[N]{};
  consteval LiteralUtf8(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i)
      bytes[i] = s[i];
  }
};

// Windows-1252 byte for a Unicode code point, or -1 when it has none.
constexpr int byte_cp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  switch (c) {
  case 0x20AC:
    return 0x80;
  case 0x201A:
    return 0x82;
  case 0x0192:
    return 0x83;
  case 0x201E:
    return 0x84;
  case 0x2026:
    return 0x85;
  case 0x2020:
    return 0x86;
  case 0x2021:
    return 0x87;
  case 0x02C6:
    return 0x88;
  case 0x2030:
    return 0x89;
  case 0x0160:
    return 0x8A;
  case 0x2039:
    return 0x8B;
  case 0x0152:
    return 0x8C;
  case 0x017D:
    return 0x8E;
  case 0x2018:
    return 0x91;
  case 0x2019:
    return 0x92;
  case 0x201C:
    return 0x93;
  case 0x201D:
    return 0x94;
  case 0x2022:
    return 0x95;
  case 0x2013:
    return 0x96;
  case 0x2014:
    return 0x97;
  case 0x02DC:
    return 0x98;
  case 0x2122:
    return 0x99;
  case 0x0161:
    return 0x9A;
  case 0x203A:
    return 0x9B;
  case 0x0153:
    return 0x9C;
  case 0x017E:
    return 0x9E;
  case 0x0178:
    return 0x9F;
  default:
    return -1;
  }
}

// The one UTF-8 decoder of the project, for the literals at compile time and
// for the tools' input. Decodes the sequence at `i` and moves past it; nothing
// (and `i` unchanged) when it is not well formed: truncated, overlong, a
// surrogate or beyond U+10FFFF.
constexpr std::optional<char32_t> le_utf8(std::string_view texto, std::size_t &i) {
  struct Forma {
    unsigned char primeiro, ultimo, mascara;
    std::size_t continuacoes;
    char32_t minimo;
  };
  constexpr Forma formas[] = {{0x00, 0x7F, 0x7F, 0, 0},
                              {0xC2, 0xDF, 0x1F, 1, 0x80},
                              {0xE0, 0xEF, 0x0F, 2, 0x800},
                              {0xF0, 0xF4, 0x07, 3, 0x10000}};
  const auto b = static_cast<unsigned char>(texto[i]);
  for (const auto &forma : formas) {
    if (b < forma.primeiro || b > forma.ultimo) continue;
    if (i + forma.continuacoes >= texto.size()) return std::nullopt;
    char32_t c = b & forma.mascara;
    for (std::size_t k = 1; k <= forma.continuacoes; ++k) {
      const auto continuacao = static_cast<unsigned char>(texto[i + k]);
      if ((continuacao & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (continuacao & 0x3F);
    }
    if (c < forma.minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    i += forma.continuacoes + 1;
    return c;
  }
  return std::nullopt;
}

template <std::size_t N> struct Texto1252 {
  char bytes[N]{};
  std::size_t tamanho = 0;
};

void falha_de_compilacao(const char *); // never defined: reached only at compile time

template <std::size_t N> consteval Texto1252<N> para_cp1252(const LiteralUtf8<N> &fonte) {
  Texto1252<N> saida;
  const std::string_view texto(fonte.bytes, N - 1);
  for (std::size_t i = 0; i < texto.size();) {
    const auto c = le_utf8(texto, i);
    if (!c) falha_de_compilacao("UTF-8 malformado");
    const int convertido = byte_cp1252(*c);
    if (convertido < 0) falha_de_compilacao("caractere fora do Windows-1252");
    saida.bytes[saida.tamanho++] = static_cast<char>(convertido);
  }
  return saida;
}

template <LiteralUtf8 L> inline constexpr auto literal_cp1252 = para_cp1252(L);

namespace literais {
// "Texto"_cp: the literal's Windows-1252 bytes, NUL-terminated, static.
template <LiteralUtf8 L> constexpr const char *operator""_cp() { return literal_cp1252<L>.bytes; }
} // namespace literais

// Code points of the bytes 0x80 to 0x9F; 0 marks the five unassigned ones.
inline constexpr char16_t faixa_80_9f_cp1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// False for the five bytes Windows-1252 leaves unassigned.
constexpr bool byte_atribuido_cp1252(unsigned char b) {
  return b < 0x80 || b > 0x9F || faixa_80_9f_cp1252[b - 0x80] != 0;
}

// Windows-1252 to UTF-8, for the default message sink and the tools. An
// unassigned byte passes as the control character of the same value.
inline std::string cp1252_para_utf8(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size() + texto.size() / 4);
  for (unsigned char b : texto) {
    char32_t c =
        byte_atribuido_cp1252(b) && b >= 0x80 && b <= 0x9F ? faixa_80_9f_cp1252[b - 0x80] : b;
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
  return saida;
}

} // namespace fiscarel
