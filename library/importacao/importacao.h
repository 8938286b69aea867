// A catalogue run: the layout chosen at the start, what was written of each
// of its registers, and the writer of every register through its code.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "leiaute/leiaute.h"

namespace fiscarel::importacao {

using leiaute::Campo;
using leiaute::Leiaute;
using leiaute::Registro;

struct Contagem {
  int32_t ok = 0;
  int32_t obs = 0;
  int32_t erros = 0;
};

// The layout of the open run; null in a classic run or with no run open.
const Leiaute *Leiaute_Geracao();

// Called once the run has started: from here on, lines follow `leiaute`.
void Inicia_Geracao(const Leiaute &leiaute);
// At the end of the run, before its statistics: the lines still waiting
// for their period's calculated lines, then, unless a write of the run
// failed, the structure still open (a missing required child, a block
// without its closer, no 9999). Answers whether the file was written whole.
bool Conclui_Geracao();
void Encerra_Geracao();
// Per register: placed by the structure, or taken as present after one of
// its faults (whose finding a missing register already is).
const std::vector<bool> &Presentes();

// Structure errors of the run so far: registers out of place or beyond
// their occurrence, required registers missing, no 9999.
int32_t Erros_Estrutura();

// Per register of the run's layout, in file order.
std::span<const Contagem> Contagens();

// Writes one record: 0 written, -1 rejected (an import error: its findings,
// and its block in erro.txt), -3 a call that names no register of the layout
// or gives it more fields than it has (nothing written or counted). The
// record's input line is the call's (achados::Inicia_Chamada).
int32_t Grava(std::string_view codigo, const char *const *campos, int32_t quantidade);

// A line the caller could not give as a record (its form or its code is
// wrong): it counts among its block's records (by the code's first
// character; with no code, the block being read) and opens no scope.
void Linha_Ilegivel(int32_t linha, std::string_view codigo);

// False, with a message, when a fixed writer is called in a catalogue run.
// Every accepted call asks: the code is read only for the message.
bool Escritor_Fixo_Permitido(const char *codigo);

} // namespace fiscarel::importacao
