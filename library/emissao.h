// Emission of accepted lines and of diagnostics blocks.
#pragma once

#include <string_view>

namespace fiscarel {

// Appends the line to SPEDECF.txt and, when there are observations, their
// block to erro.txt; empties the work lists. False when the line could not
// be written (the caller then counts the call as rejected).
bool Trata_SPED(std::string_view linha);
// The same for a line that already ends in CR LF.
bool Emite_Linha(std::string_view linha);

// Writes the pending diagnostics block to erro.txt and empties the lists.
void Grava_Erros();

} // namespace fiscarel
