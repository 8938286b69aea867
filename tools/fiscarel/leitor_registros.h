// Reads the input record by record. A record is one line, except for the
// long-text registers (W300, Y800) of the catalogue layouts: their text may
// hold line breaks, so the record runs from the line that opens it
// ("|W300|...") to the line that ends with its end-marker field ("|W300FIM|").
#pragma once

#include <map>
#include <string>
#include <vector>

#include "leitor_linhas.h"

namespace ferramenta {

class Leitor_Registros {
public:
  enum class Resultado { Registro, Longa_Demais, Sem_Fim, Fim };

  // `marcas`: register code -> end-marker value ("W300" -> "W300FIM"); empty
  // reads one record per line.
  Leitor_Registros(std::istream &entrada, std::map<std::string, std::string> marcas,
                   std::size_t limite = tamanho_maximo_linha)
      : linhas_(entrada, limite), marcas_(std::move(marcas)), limite_(limite) {}

  // The next record as its physical lines, without their line ends.
  // Longa_Demais: a line, or a multi-line record as a whole, over the limit
  // (consumed up to its end). Sem_Fim: the input ended inside a multi-line
  // record; `partes` holds what was read.
  Resultado proximo(std::vector<std::string> &partes);

  long primeira_linha() const { return primeira_; } // of the record last read
  long ultima_linha() const { return linhas_.numero(); }
  std::uintmax_t bytes_lidos() const { return linhas_.bytes_lidos(); }

private:
  // The end marker the record opened by this line waits for; null when the
  // line is a whole record.
  const std::string *marca_pendente(const std::string &linha) const;

  Leitor_Linhas linhas_;
  std::map<std::string, std::string> marcas_;
  std::size_t limite_;
  long primeira_ = 0;
  std::string linha_;
};

} // namespace ferramenta
