// One line of the input in the file's own layout: "|C050|f1|...|fn|".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ferramenta {

// The fields of a line, cut in place: one copy of them in which every "|"
// became a NUL, so that each field is already the C text a writer takes. A
// field given another value (a date in the writers' form, a block total)
// gets its text at the end of the same copy. Kept by a reader of many lines,
// its buffers stop growing once they fit the longest line.
class Campos_Entrada {
public:
  // "f1|...|fn": n fields, one (empty) for an empty text.
  void separa(std::string_view campos);
  void limpa() { campos_.clear(); }

  std::size_t size() const { return campos_.size(); }
  bool empty() const { return campos_.empty(); }
  std::string_view operator[](std::size_t i) const {
    return {texto_.data() + campos_[i].inicio, campos_[i].tamanho};
  }
  void troca(std::size_t i, std::string_view valor);
  void acrescenta(std::string_view valor);

  // Every field as a NUL-terminated text, in order; valid until the next
  // change.
  const char *const *argumentos();
  std::vector<std::string> copia() const;

private:
  struct Campo {
    std::size_t inicio, tamanho;
  };
  Campo anexa(std::string_view valor);

  std::string texto_;
  std::vector<Campo> campos_;
  std::vector<const char *> argumentos_;
};

struct Linha_Entrada {
  bool valida = false;
  std::string codigo;
  Campos_Entrada campos;
  std::string problema; // in Portuguese, when not valid
};

// A register code against a code of four characters, compared in place:
// every line asks a few of these, and string comparison takes a call each.
inline bool codigo_igual(std::string_view codigo, const char (&outro)[5]) {
  return codigo.size() == 4 && codigo[0] == outro[0] && codigo[1] == outro[1] &&
         codigo[2] == outro[2] && codigo[3] == outro[3];
}

// Splits a Windows-1252 line into its register code and fields.
Linha_Entrada separa_campos(std::string_view linha);
// The same into a line kept by the caller, whose buffers are reused.
void separa_campos(std::string_view linha, Linha_Entrada &lida);

} // namespace ferramenta
