// The structure of a catalogue run: blocks in the layout's order, each
// register under its parent, occurrences per parent, required children.
//
// The position of a register is checked before it is written; once it is
// written, the scopes it ends are closed (a required child that never came
// is reported under its parent, whose line stays written) and its own scope
// opens.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "leiaute/leiaute.h"

namespace fiscarel::leiaute {

class Estrutura {
public:
  void Inicia(const Leiaute &leiaute);

  // Adds to `erros` why the register cannot stand here; none when it can.
  void Confere_Posicao(int indice, std::vector<std::string> &erros);

  // Before the line of an accepted register is written: closes the scopes
  // it ends (missing children to erro.txt; a block left without its closer
  // as an observation of this call).
  void Fecha_Escopos(int indice);
  // After it was written (`linhas` records of it: 9900 writes several).
  void Registra(int indice, int32_t linhas = 1);

  // End of the run: every scope still open is closed.
  void Conclui();

  int32_t Erros() const { return erros_; }

private:
  const Leiaute *leiaute_ = nullptr;
  std::vector<int> abertos_;         // per level, the open register; -1 none
  std::vector<int32_t> no_pai_;      // occurrences under the current parent
  std::vector<uint16_t> fim_escopo_; // one past the register's descendants
  std::vector<uint8_t> ordem_bloco_; // per register, its block's position
  std::vector<uint8_t> papel_;       // per register, what it opens or closes (estrutura.cpp)
  int bloco_atual_ = -1;
  int abertura_bloco_ = -1; // the opener of the current block, while unclosed
  bool encerrado_ = false;  // 9999 written
  int32_t erros_ = 0;

  void fecha(int indice);
  void relata(const Registro &pai, const std::vector<std::string> &erros,
              const std::vector<std::string> &observacoes);
};

} // namespace fiscarel::leiaute
