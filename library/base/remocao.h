// Whether an old output file can be removed, asked before anything is
// removed, so that a start that cannot complete leaves every file in place.
#pragma once

#include <string>

namespace fiscarel {

// True when whatever stands at `caminho`, inside the existing `pasta`, would
// be removed by Remove_Arquivo: not a directory with entries, and the folder
// lets this process delete its entries.
bool Pode_Remover(const std::string &pasta, const std::string &caminho);

} // namespace fiscarel
