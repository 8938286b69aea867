// `tabela`: the Receita's dynamic tables as the library carries them, the
// guide to the codes of L100, M300, N630, P200 and the other table lines.
#pragma once

#include <string>

#include "relato.h"
#include "saidas.h"

namespace ferramenta {

// Without a table: the layout's tables. With one: a code per line (code,
// type, description). With a code too: its rows, each with every column.
// `leiaute` empty: the newest layout that has tables. 0, or 2 for an unknown
// layout, table or code.
int mostra_tabela(const std::string &leiaute, const std::string &tabela, const std::string &codigo,
                  Saidas &saidas, Relato &relato);

} // namespace ferramenta
