// The validation stage of a catalogue run: the content rules the official
// program applies to an imported return (conditional obligations, rules
// across registers), checked once the run ends, over the records the store
// kept. Which layouts each concern's rows apply to is the registry's data
// (Conjuntos_De_Regras, regra.h); a layout no row applies to has none.
//
// The classic validators of single values (vCNPJ, vCFOP...) are another
// room: library/validation/.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "acervo/acervo.h"
#include "leiaute/leiaute.h"

namespace fiscarel::validacao {

// The records the rules read come from the run's store.
using acervo::Acervo;
using acervo::Id;
using acervo::nenhum;

// Whether the stage has rules for the layout: some concern of the registry
// applies its rows to it.
bool Tem_Regras(const leiaute::Leiaute &leiaute);
// How many rules apply to the layout (rows whose registers and fields it
// has); 0 for a layout without rules.
int32_t Quantidade_Regras(const leiaute::Leiaute &leiaute);

// The run's lifecycle, driven by leiaute/geracao.cpp.
void Inicia_Geracao(const leiaute::Leiaute &leiaute);
// Every record given, as the store takes it (Acervo::Recebe): its number in
// the store, or nenhum when the store does not keep it.
Id Recebe(int indice, int32_t linha, std::string_view campos, bool recusado);
// An import error: as the file will not be validated, the store keeps from
// now on only what the dynamic tables' line checks read (their lines and
// block 0, a few per period), so that a faulty return of any length holds
// no more memory than what came before its first error.
void Abandona();
// The end of the run: every rule runs, its findings those of the call in
// progress (stage Validacao), in the order of their lines. `presentes`, per
// register: placed by the structure or taken as present after one of its
// faults, whose finding a missing register already is.
void Conclui_Geracao(const std::vector<bool> &presentes);
void Encerra_Geracao();

// The store of the open run (empty outside a run of a layout with rules).
const Acervo &Acervo_Da_Geracao();

} // namespace fiscarel::validacao
