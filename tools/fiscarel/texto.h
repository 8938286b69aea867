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
  // Not valid because the line is in an encoding other than its file's.
  bool fora_da_codificacao = false;
};

// Reads a text as UTF-8 when it is valid UTF-8, otherwise as Windows-1252.
// Not text: control characters other than tab, bytes that Windows-1252 leaves
// unassigned, and UTF-8 characters that Windows-1252 cannot hold.
Texto_Convertido para_cp1252(std::string_view texto);
// The same, appended to `convertido.cp1252` (kept by the caller, so that its
// capacity is reused); on a problem, `valido` is false and `problema` says why.
void anexa_cp1252(std::string_view texto, Texto_Convertido &convertido);

// The encoding of an input file, decided once: by its UTF-8 byte order mark,
// or by its first line with a byte outside ASCII (UTF-8 when that line is
// valid UTF-8, Windows-1252 otherwise). Every line is read in it: a line that
// does not fit is reported, never read in the other encoding.
class Codificacao_Entrada {
public:
  enum class Tipo { Indecisa, Utf8, Windows1252 };
  void pela_marca_utf8() {
    tipo_ = Tipo::Utf8;
    linha_ = 0;
  }
  // As anexa_cp1252, the text of line `numero`, in the file's encoding (the
  // line decides it when it is the first outside ASCII). A line of the other
  // encoding is not valid, with `fora_da_codificacao` set.
  void anexa(std::string_view texto, long numero, Texto_Convertido &convertido);
  Tipo tipo() const { return tipo_; }
  long linha_da_decisao() const { return linha_; } // 0: the byte order mark

private:
  std::string decisao() const;
  Tipo tipo_ = Tipo::Indecisa;
  long linha_ = 0;
};

// Windows-1252 to UTF-8, for showing the library's texts.
std::string para_utf8(std::string_view cp1252);

// Bytes of the user's as text to show (UTF-8): read as UTF-8 when they are,
// otherwise as Windows-1252; control characters and bytes that are no text
// become U+FFFD.
std::string texto_para_mostrar(std::string_view bytes);

// A user's text quoted for a message, shortened when long.
std::string citacao(std::string_view cp1252);

// A text (UTF-8) holding something of the input or of the command line, as
// the terminal may show it: control characters other than tab (and, with
// `quebras`, line feed) written as \x1B, those of the C1 range as \u009B,
// bytes that are not UTF-8 as \xFF. JSON and HTML escape in their own ways.
std::string visivel(std::string_view texto, bool quebras = false);

// Columns of the tool's tables (UTF-8 texts): the width on the terminal in
// characters, and a text padded to `colunas` on the right or on the left.
std::size_t largura(const std::string &texto);
std::string a_esquerda(const std::string &texto, std::size_t colunas);
std::string a_direita(const std::string &texto, std::size_t colunas);

} // namespace ferramenta
