// The structure of a catalogue run: blocks in the layout's order, each
// register under its parent, occurrences per parent, required children.
//
// Faults are findings of the record they are found on, and the structure
// recovers from each as a good compiler does, so that one fault is reported
// once: a record that is out of place, beyond its occurrence or rejected for
// its fields still takes its place (its scope opens, its occurrence counts);
// a missing block opener or parent is taken as present from the first record
// that needs it (one finding, and what follows is placed under it); a block
// out of order is reported at its first record. A line the caller could not
// give as a record opens no scope: the registers left without their parent
// after it are findings caused by it, and so is a required register missing
// from the scope it stood in when the line was of its code or had none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "leiaute/leiaute.h"

namespace fiscarel::importacao {

using leiaute::Leiaute;
using leiaute::Registro;

class Estrutura {
public:
  void Inicia(const Leiaute &leiaute);

  // Places the record of input line `linha`, adding a finding for each fault
  // of its position; the scopes it ends are closed first (a required child
  // that never came is a validation finding, a block left without its closer
  // a warning). False when it cannot be placed at all: a second 0000 or
  // anything after the 9999.
  bool Posiciona(int indice, int32_t linha);
  // More records of the same register in one call (the 9900 lines).
  void Acrescenta_Ocorrencias(int indice, int32_t quantidade) { no_pai_[indice] += quantidade; }

  // A line the caller could not give as a record (its form or its code), of
  // register `indice` as far as the line tells it (-1: no code at all).
  void Linha_Sem_Lugar(int32_t linha, int indice);

  // End of the run: every scope still open is closed; block 0 and the 9999
  // must have come.
  void Conclui();

  // Import errors of the structure so far (position, order, occurrence).
  int32_t Erros() const { return erros_; }

  // Per register: placed, or taken as present after a fault (a register its
  // children needed: its absence is that fault's finding).
  const std::vector<bool> &Presentes() const { return presente_; }

private:
  const Leiaute *leiaute_ = nullptr;
  struct Escopo {
    int indice = -1;        // the open register at this level; -1 none
    int32_t linha = 0;      // its input line
    bool presumido = false; // taken as present after a fault: no line, no checks of its children
  };
  std::vector<Escopo> abertos_;      // per level
  std::vector<int32_t> no_pai_;      // occurrences under the current parent
  std::vector<uint16_t> fim_escopo_; // one past the register's descendants
  std::vector<uint8_t> ordem_bloco_; // per register, its block's position
  std::vector<bool> presente_;       // per register: placed, or taken as present, in the run
  std::vector<bool> ordem_relatada_; // per block: its order fault already reported
  std::vector<uint8_t> papel_;       // per register, what it opens or closes (estrutura.cpp)
  int bloco_atual_ = -1;
  int abertura_bloco_ = -1; // the opener of the current block, while unclosed
  int32_t linha_abertura_ = 0;
  bool encerrado_ = false; // 9999 placed
  int32_t sem_lugar_ = 0;  // the last line that could not be given as a record
  // Of those lines, per register the last of its code, and the last with no code.
  std::vector<int32_t> ilegivel_;
  int32_t sem_codigo_ = 0;
  int32_t erros_ = 0;

  int32_t causa(int nivel) const;
  void abre(int indice, int32_t linha, bool presumido);
  void presume(int indice, int32_t linha);
  void fecha(const Escopo &escopo);
  void fecha_a_partir(int nivel);
  void bloco_sem_encerramento();
  void erro(int32_t linha, const char *codigo, const char *regra, const std::string &mensagem,
            int32_t causa = 0);
};

} // namespace fiscarel::importacao
