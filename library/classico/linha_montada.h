// The line of an accepted writer call, built while its fields are normalised.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "classico/registro.h"

namespace fiscarel::classico {

// "|" + code + "|" + every field normalised, untraced, + CR LF, built once,
// straight from the arguments; each field (with its "|") is seen in it for
// the checks. An excess is noted in Lista_Obs as the traced normalisers note
// it. The buffer only grows, so a call allocates nothing once it has held
// the longest line.
class Linha_Montada {
public:
  // `argumentos`: one text per field; null reads as empty.
  void monta(const Registro_Fixo &registro, const char *const *argumentos);

  std::string_view texto() const { return {buffer_.data(), tamanho_}; }
  const std::string_view *valores() const { return valores_.data(); }
  const std::string_view *recebidos() const { return recebidos_.data(); }

private:
  std::vector<char> buffer_;
  std::size_t tamanho_ = 0;
  std::vector<std::string_view> recebidos_; // the arguments
  std::vector<std::string_view> valores_;   // each field in the line, with its "|"
  std::string data_;                        // a date field while it is converted
};

} // namespace fiscarel::classico
