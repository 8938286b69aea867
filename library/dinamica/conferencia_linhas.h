// The lines of the dynamic tables checked as a catalogue run receives them
// (Leiautes 11 and 12): each line of a table register against the table
// that applies to the company in the line's period.
//
// These are import findings, warnings all: the official program acts on
// such a line while it imports the file (the manual: a line outside the
// table is "not imported", one out of date is "updated"), so the content
// rules that follow see the return without it or with the table's text.
// The line is still written: the file keeps what the caller gave.
//
// - REGRA_LINHA_DESPREZADA: a code the applicable tables lack in the period
//   (or a register no table applies to); the program drops the line.
// - REGRA_LINHA_ATUALIZADA: a description, or a chart's account type (S/A),
//   other than the table's; the program takes the table's.
// - ROTULO_COM_VALOR: a label line (type R) given a value, which the
//   program has no place for.
// - LINHA_FORA_DE_ORDEM: a line before another of its register and period
//   that comes ahead of it in the table.
// A code repeated in a period is the validation stage's
// REGRA_DUPLICIDADE_DESPREZADA (validacao/repeticoes.cpp): one finding per
// fault.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "acervo/acervo.h"
#include "leiaute/leiaute.h"

namespace fiscarel::dinamica {

namespace detalhe {
// Per register of the run's layout: 1 when it has dynamic tables. Null
// outside a run of a layout with tables.
extern const uint8_t *com_tabela;
} // namespace detalhe

// The registers the dynamic tables read, for the store to keep: block 0's
// parameters and every register with a table (their periods and groups are
// their ancestors, which the store keeps with them). None for a layout
// without tables.
std::vector<std::string_view> Registros_Lidos(const leiaute::Leiaute &leiaute);

// The run's lifecycle (geracao/ciclo.cpp), once the store has started.
void Inicia_Geracao(const leiaute::Leiaute &leiaute, const acervo::Acervo &acervo);
void Encerra_Geracao();

// Whether register `indice` (of the run's layout) has dynamic tables: the
// one question a record that is no table line costs.
inline bool Com_Tabela(int indice) {
  return detalhe::com_tabela != nullptr && detalhe::com_tabela[indice] != 0;
}

// A line of a table register the store has just received, written (not
// rejected): its findings join the call's, and a line the tables have is
// kept for the formulas.
void Confere_Linha(acervo::Id id);

// The manual's rule names these checks implement.
std::span<const char *const> Regras_Conferidas();

} // namespace fiscarel::dinamica
