// Text encodings at the tool's edges: the library speaks Windows-1252, the
// user's files and terminal may speak UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace ferramenta {

// A line of the user's, as the library will receive it.
struct Texto_Convertido {
  bool valido = false;
  std::string cp1252;   // the line in Windows-1252, when valid
  std::string problema; // why it is not text, in Portuguese, when not valid
};

// Reads a text as UTF-8 when it is valid UTF-8, otherwise as Windows-1252.
// Not text: control characters other than tab, bytes that Windows-1252 leaves
// unassigned, and UTF-8 characters that Windows-1252 cannot hold.
Texto_Convertido para_cp1252(std::string_view texto);
// The same, appended to `convertido.cp1252` (kept by the caller, so that its
// capacity is reused); on a problem, `valido` is false and `problema` says why.
void anexa_cp1252(std::string_view texto, Texto_Convertido &convertido);

// Windows-1252 to UTF-8, for showing the library's texts.
std::string para_utf8(std::string_view cp1252);

// Bytes of the user's as text to show (UTF-8): read as UTF-8 when they are,
// otherwise as Windows-1252; control characters and bytes that are no text
// become U+FFFD.
std::string texto_para_mostrar(std::string_view bytes);

// A user's text quoted for a message, shortened when long.
std::string citacao(std::string_view cp1252);

// Columns of the tool's tables (UTF-8 texts): the width on the terminal in
// characters, and a text padded to `colunas` on the right or on the left.
std::size_t largura(const std::string &texto);
std::string a_esquerda(const std::string &texto, std::size_t colunas);
std::string a_direita(const std::string &texto, std::size_t colunas);

} // namespace ferramenta
