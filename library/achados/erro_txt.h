// erro.txt of a catalogue run, as a view of the findings of each call: one
// block per input line and register, with its import errors, validation
// errors and warnings; the block of a rejected record also traces its fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fiscarel::achados {

// What the heading of a block names: "K155 - linha 49" ("0030" without a line).
std::string Identificacao(std::string_view registro, int32_t linha);

// Writes the call's findings. Those of the record in progress (`linha`,
// `registro`) come last, after the trace of its fields when `com_rastro`
// (Lista_Campos holds it, its heading made by Identificacao).
void Grava_Achados(int32_t linha, std::string_view registro, bool com_rastro);

} // namespace fiscarel::achados
