// Sample arguments of the writer buttons: one table for every writer.
#pragma once

#include <string>
#include <vector>

namespace painel {

inline constexpr const char *cnpj_amostra = "11222333000181";
inline constexpr const char *cpf_amostra = "52998224725";

// The writer's field texts (UTF-8) in parameter order; null when the table
// has no row for the code.
const std::vector<std::string> *amostras(const std::string &codigo);

} // namespace painel
