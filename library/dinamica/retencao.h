// Runs that compute the calculated lines (Define_Calculo): the lines of a
// table register in a period, with the records under each (M305 ... M315
// under M300), wait until the register's lines of the period end; then they
// leave in table order, and among them every calculated line (CA, CNA) of
// the register's applicable tables in force in the period, with the
// table's description and the computed value. A CA line the caller gave
// keeps its value; a CNA line it gave gets the computed one (the official
// program's value stands).
//
// The lines must all be in before any is computed: P300 9 reads P300 10 to
// 14, which follow it. No formula reads a register that comes later in the
// file, so a register's lines need only the registers before them.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "acervo/acervo.h"

namespace fiscarel::dinamica {

// Whether the runs that start from now on compute the calculated lines.
void Define_Calculo(bool ativo);
bool Calculo_Definido();
// Whether the open run computes them: set, and a layout with tables.
bool Calculo_Ativo();

// The run's lifecycle (leiaute/geracao.cpp), after Inicia_Geracao of
// conferencia_linhas.h.
void Inicia_Retencao();
void Encerra_Retencao();

namespace detalhe {
extern bool retendo;
} // namespace detalhe

// Whether lines wait: asked by every record, so answered inline.
inline bool Retendo() { return detalhe::retendo; }
// Whether a record of register `indice` belongs with the lines that wait:
// another line of their register, or a record under one. Any other record
// ends them (Libera before it).
bool Continua(int indice);
// A record accepted for writing: true when its text ("|REG|...|" CR LF)
// waits with the others (a table line while calculation is on, or a record
// under one), false when it is to be written now. `id` is its number in the
// store (nenhum when not kept).
bool Retem(int indice, acervo::Id id, std::string_view texto);

// Every waiting line and the calculated ones, in order, each handed to
// `escreve` with its register, its text and whether a call gave it (false:
// a line of the program's). Nothing waits afterwards.
void Libera(const std::function<void(int indice, std::string_view texto, bool dada)> &escreve);

// Lines of register `codigo` the open run (or the last one) wrote that no
// call gave: the calculated lines it added.
int32_t Linhas_Acrescentadas(std::string_view codigo);

} // namespace fiscarel::dinamica
