// Emission of accepted lines and of diagnostics blocks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fiscarel {

// Appends the line to SPEDECF.txt and, when there are observations, their
// block to erro.txt; empties the work lists. False when the line could not
// be written (the caller then counts the call as rejected).
bool Trata_SPED(std::string_view linha);
// The same for a line that already ends in CR LF.
bool Emite_Linha(std::string_view linha);

// Writes the pending diagnostics block to erro.txt and empties the lists.
void Grava_Erros();

// Writes a diagnostics block about a register already written (no trace):
// the heading, then these errors and observations. The work lists of the
// call in progress are left alone.
void Grava_Bloco_Registro(std::string_view codigo, const std::vector<std::string> &erros,
                          const std::vector<std::string> &observacoes);

} // namespace fiscarel
