#include "texto.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include "texto1252.h"

namespace ferramenta {
namespace {

bool controle(char32_t c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

std::string hexa(unsigned valor, int digitos) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%0*X", digitos, valor);
  return texto;
}

std::string posicao(std::size_t indice) { return " na posição " + std::to_string(indice + 1); }

std::string nao_texto(unsigned char b, std::size_t indice) {
  return "byte 0x" + hexa(b, 2) + posicao(indice) + " não é texto";
}

// The UTF-8 reading of the text: nothing when it is not valid UTF-8.
std::optional<Texto_Convertido> de_utf8(std::string_view texto) {
  Texto_Convertido convertido;
  for (std::size_t i = 0; i < texto.size();) {
    const auto inicio = i;
    const auto c = fiscarel::le_utf8(texto, i);
    if (!c) return std::nullopt;
    if (!convertido.problema.empty()) continue; // the rest must still be UTF-8
    const int byte = fiscarel::byte_cp1252(*c);
    if (controle(*c))
      convertido.problema = nao_texto(static_cast<unsigned char>(texto[inicio]), inicio);
    else if (byte < 0)
      convertido.problema =
          "caractere U+" + hexa(*c, 4) + posicao(inicio) + " não existe em Windows-1252";
    else
      convertido.cp1252 += static_cast<char>(byte);
  }
  convertido.valido = convertido.problema.empty();
  if (!convertido.valido) convertido.cp1252.clear();
  return convertido;
}

// The reading of a text as Windows-1252: not text when it holds a control
// character or a byte the encoding leaves unassigned.
Texto_Convertido de_cp1252(std::string_view texto) {
  Texto_Convertido convertido;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const auto b = static_cast<unsigned char>(texto[i]);
    if (controle(b) || !fiscarel::byte_atribuido_cp1252(b)) {
      convertido.problema = nao_texto(b, i);
      return convertido;
    }
  }
  convertido.valido = true;
  convertido.cp1252 = texto;
  return convertido;
}

// Where the text stops being UTF-8: npos when it is UTF-8 throughout.
std::size_t fim_do_utf8(std::string_view texto) {
  for (std::size_t i = 0; i < texto.size();) {
    const auto inicio = i;
    if (!fiscarel::le_utf8(texto, i)) return inicio;
  }
  return std::string_view::npos;
}

bool fora_do_ascii(std::string_view texto) {
  return std::any_of(texto.begin(), texto.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

void acrescenta(Texto_Convertido lido, Texto_Convertido &convertido) {
  convertido.valido = lido.valido;
  if (lido.valido)
    convertido.cp1252 += lido.cp1252;
  else
    convertido.problema = std::move(lido.problema);
}

} // namespace

// Printable ASCII reads the same in both encodings: most lines of a return
// are only that, and are taken as they are. Eight bytes at a time: a byte
// under 0x20 or from 0x7F up shows in the high bit of its lane. A tab or a
// carry out of a 0xFF lane only sends the text the long way, which decides
// the same.
bool ascii_imprimivel(std::string_view texto) {
  constexpr uint64_t uns = 0x0101010101010101, altos = 0x8080808080808080;
  std::size_t i = 0;
  for (; i + 8 <= texto.size(); i += 8) {
    uint64_t bytes;
    std::memcpy(&bytes, texto.data() + i, sizeof bytes);
    const uint64_t de_7f_acima = (bytes + uns) | bytes;
    const uint64_t abaixo_de_20 = (bytes - 0x20 * uns) & ~bytes;
    if ((de_7f_acima | abaixo_de_20) & altos) return false;
  }
  for (; i < texto.size(); ++i) {
    const auto b = static_cast<unsigned char>(texto[i]);
    if (b < 0x20 || b >= 0x7F) return false;
  }
  return true;
}

void anexa_cp1252(std::string_view texto, Texto_Convertido &convertido) {
  if (ascii_imprimivel(texto)) {
    convertido.cp1252 += texto;
    convertido.valido = true;
    return;
  }
  acrescenta(para_cp1252(texto), convertido);
}

Texto_Convertido para_cp1252(std::string_view texto) {
  if (auto utf8 = de_utf8(texto)) return *utf8;
  return de_cp1252(texto);
}

std::string Codificacao_Entrada::decisao() const {
  return linha_ == 0 ? " (codificação decidida pela marca BOM)"
                     : " (codificação decidida pela linha " + std::to_string(linha_) + ")";
}

void Codificacao_Entrada::anexa(std::string_view texto, long numero, Texto_Convertido &convertido) {
  // ASCII reads the same in both: it decides nothing.
  if (ascii_imprimivel(texto) || !fora_do_ascii(texto)) return anexa_cp1252(texto, convertido);
  const auto fim_utf8 = fim_do_utf8(texto);
  if (tipo_ == Tipo::Indecisa) {
    tipo_ = fim_utf8 == std::string_view::npos ? Tipo::Utf8 : Tipo::Windows1252;
    linha_ = numero;
  }
  if (tipo_ == Tipo::Utf8 && fim_utf8 != std::string_view::npos) {
    convertido.valido = false;
    convertido.fora_da_codificacao = true;
    convertido.problema = "a linha não é UTF-8 como o arquivo: byte 0x" +
                          hexa(static_cast<unsigned char>(texto[fim_utf8]), 2) + posicao(fim_utf8) +
                          decisao();
    return;
  }
  if (tipo_ == Tipo::Windows1252 && fim_utf8 == std::string_view::npos) {
    // UTF-8 throughout, with characters outside ASCII: read as Windows-1252
    // each of them would be two or three others.
    std::size_t i = 0;
    while (static_cast<unsigned char>(texto[i]) < 0x80)
      ++i;
    const auto inicio = i;
    const auto c = fiscarel::le_utf8(texto, i);
    convertido.valido = false;
    convertido.fora_da_codificacao = true;
    convertido.problema = "a linha é UTF-8 e o arquivo, Windows-1252: caractere U+" +
                          hexa(static_cast<unsigned>(c.value_or(0)), 4) + posicao(inicio) +
                          decisao();
    return;
  }
  acrescenta(tipo_ == Tipo::Utf8 ? *de_utf8(texto) : de_cp1252(texto), convertido);
}

std::string para_utf8(std::string_view cp1252) { return fiscarel::cp1252_para_utf8(cp1252); }

std::string texto_para_mostrar(std::string_view bytes) {
  constexpr std::string_view substituto = "\xEF\xBF\xBD";
  std::string texto;
  bool utf8 = true;
  for (std::size_t i = 0; i < bytes.size() && utf8;) {
    const auto inicio = i;
    const auto c = fiscarel::le_utf8(bytes, i);
    if (!c)
      utf8 = false;
    else if (controle(*c))
      texto += substituto;
    else
      texto.append(bytes.substr(inicio, i - inicio));
  }
  if (utf8) return texto;
  texto.clear();
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (controle(b) || !fiscarel::byte_atribuido_cp1252(b))
      texto += substituto;
    else
      texto += para_utf8(std::string_view(&c, 1));
  }
  return texto;
}

std::string citacao(std::string_view cp1252) {
  constexpr std::size_t limite = 24;
  std::string texto = "\"";
  texto += para_utf8(cp1252.substr(0, limite));
  if (cp1252.size() > limite) texto += "…";
  texto += '"';
  return texto;
}

std::string visivel(std::string_view texto, bool quebras) {
  if (ascii_imprimivel(texto)) return std::string(texto);
  std::string saida;
  for (std::size_t i = 0; i < texto.size();) {
    const auto inicio = i;
    const auto c = fiscarel::le_utf8(texto, i);
    if (!c) {
      saida += "\\x" + hexa(static_cast<unsigned char>(texto[i++]), 2);
      continue;
    }
    if (controle(*c) && !(quebras && *c == '\n'))
      saida += "\\x" + hexa(static_cast<unsigned>(*c), 2);
    else if (*c >= 0x80 && *c <= 0x9F)
      saida += "\\u" + hexa(static_cast<unsigned>(*c), 4);
    else
      saida.append(texto.substr(inicio, i - inicio));
  }
  return saida;
}

std::size_t largura(const std::string &texto) {
  return static_cast<std::size_t>(
      std::count_if(texto.begin(), texto.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string a_esquerda(const std::string &texto, std::size_t colunas) {
  const auto ocupadas = largura(texto);
  return texto + std::string(colunas > ocupadas ? colunas - ocupadas : 0, ' ');
}

std::string a_direita(const std::string &texto, std::size_t colunas) {
  return std::string(colunas > texto.size() ? colunas - texto.size() : 0, ' ') + texto;
}

} // namespace ferramenta
