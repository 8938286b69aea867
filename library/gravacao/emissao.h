// The text of a call reaching its files: an accepted line to SPEDECF.txt,
// a diagnostics block (the call's trace, errors and observations) to
// erro.txt, in the run's write mode (gravacao.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fiscarel::gravacao {

// Appends the line and CR LF to SPEDECF.txt and, when there are
// observations, their block to erro.txt; empties the work lists. False when
// the line could not be written (the caller then counts the call as rejected).
bool Grava_Linha(std::string_view linha);
// The same for a line that already ends in CR LF.
bool Emite_Linha(std::string_view linha);

// Writes the pending diagnostics block to erro.txt and empties the lists.
void Grava_Erros();

// Writes a diagnostics block about a register already written (no trace):
// the heading, then these errors and observations. The work lists of the
// call in progress are left alone.
void Grava_Bloco_Registro(std::string_view codigo, const std::vector<std::string> &erros,
                          const std::vector<std::string> &observacoes);

} // namespace fiscarel::gravacao
