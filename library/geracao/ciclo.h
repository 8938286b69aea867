// The run's lifecycle: every room started, concluded and ended in order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "leiaute/leiaute.h"

namespace fiscarel::geracao {

// Opens a run: 0 opened, -1 when one is already open, -2 when a folder
// or reference table is missing or an old output file cannot be removed.
// A run that writes nothing needs no output folder and removes nothing.
// `leiaute`: the catalogue layout the run follows; null for the classic
// writers.
int32_t Inicia(std::string_view saida, std::string_view entrada, const leiaute::Leiaute *leiaute);
// Concludes the open run (what waits in memory, the structure still open,
// the validation stage, log.txt) and ends it; with no run open, only ends.
void Finaliza();

// Whether the last run was concluded: 1 Finaliza concluded it and wrote
// every output; -1 it was not (a call failed inside it and ended it where
// it stopped, or an output could not be written); 0 a run is open, or none
// has been.
int32_t Situacao();

// The write mode of the runs to come (gravacao.h): 0 set; -1, with a
// message, while a run is open; -3, with a message, for an unknown mode.
int32_t Define_Modo(int32_t modo);

} // namespace fiscarel::geracao
