// The statistics table that ends a run in log.txt.
#pragma once

#include <cstdint>
#include <string>

namespace fiscarel::geracao {

void Gera_Estatisticas();

// Percentage of rejected calls in "###,##0.00" form, without the "%".
std::string Percentual_Linha(int64_t erros, int64_t total);
std::string Percentual_Total(int64_t erros, int64_t total);

} // namespace fiscarel::geracao
