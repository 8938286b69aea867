// Reads the input record by record. A record is one line, except for the
// long-text registers (W300, Y800) of the catalogue layouts: their text may
// hold line breaks, so the record runs from the line that opens it
// ("|W300|...") to the line that ends with its end-marker field ("|W300FIM|").
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "leitor_linhas.h"

namespace ferramenta {

class Leitor_Registros {
public:
  enum class Resultado { Registro, Em_Branco, Longa_Demais, Sem_Fim, Interrompida, Fim };

  Leitor_Registros(std::istream &entrada, std::size_t limite = tamanho_maximo_linha,
                   std::size_t limite_leitura = limite_leitura_linha)
      : linhas_(entrada, limite, limite_leitura), limite_(limite) {}

  // The long-text registers: code -> end-marker value ("W300" -> "W300FIM"),
  // and every register code of the layout, whose line ends a long text left
  // without its marker. Until given, each line is a record.
  void textos_longos(std::map<std::string, std::string> marcas, std::set<std::string> codigos) {
    marcas_ = std::move(marcas);
    codigos_ = std::move(codigos);
  }

  // The next record as its physical lines, without their line ends.
  // Em_Branco: a line empty or of blanks only. Longa_Demais: a line, or a
  // multi-line record as a whole, over the limit (consumed up to its end).
  // Sem_Fim: a long text whose end marker did not come before the next
  // record (fim_sem_marca(), read next) or the end of the input (0);
  // `partes` holds what was read. Interrompida: a line over the reading's
  // bound (Leitor_Linhas), the last answer before Fim; a long text it cut
  // short is answered first, as Sem_Fim.
  Resultado proximo(std::vector<std::string> &partes);

  long primeira_linha() const { return primeira_; } // of the record last read
  long fim_sem_marca() const { return fim_sem_marca_; }
  long ultima_linha() const { return linhas_.numero(); } // physical lines read
  std::uintmax_t bytes_lidos() const { return linhas_.bytes_lidos(); }
  Marca_Codificacao marca() const { return linhas_.marca(); }

private:
  // The end marker the record opened by this line waits for; null when the
  // line is a whole record.
  const std::string *marca_pendente(const std::string &linha) const;
  // A line that opens a record of the layout: "|C050|...".
  bool abre_registro(const std::string &linha) const;
  Leitor_Linhas::Resultado proxima_linha(std::string &linha, long &numero);

  Leitor_Linhas linhas_;
  std::map<std::string, std::string> marcas_;
  std::set<std::string> codigos_;
  std::size_t limite_;
  long primeira_ = 0, fim_sem_marca_ = 0;
  std::string linha_;
  // A line read to end a long text, given back as the next record.
  bool guardada_ = false;
  std::string linha_guardada_;
  long numero_guardada_ = 0;
  // The line that ended the reading inside a long text, answered next.
  long interrompida_ = 0;
};

} // namespace ferramenta
