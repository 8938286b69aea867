// Amounts of the return read in exact decimal: an integer count of the
// field's smallest unit (cents for money, ten-thousandths for percentages),
// never binary floating point, and sums that refuse to overflow.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fiscarel::validacao {

// "1234,5" read with `casas` decimal places (2: 123450); an optional "-".
// Nothing for an empty value, anything but digits and one ",", more
// decimal places than `casas` that are not zeros, or a value too large.
std::optional<int64_t> Le_Decimal(std::string_view texto, int casas = 2);

// A balance and its indicator: "D" counts as positive, "C" as negative.
// Nothing when either cannot be read.
std::optional<int64_t> Le_Saldo(std::string_view valor, std::string_view indicador);

// Adds `parcela` to `soma` (`vezes` times); false (soma untouched) on overflow.
bool Acumula(int64_t &soma, int64_t parcela, uint32_t vezes = 1);

// Cents as the return writes them, with thousands marks: "-1.234,56".
std::string Formata(int64_t centavos);
// A signed balance with its indicator: "1.234,56 D" ("0,00" for zero).
std::string Formata_Saldo(int64_t centavos);

} // namespace fiscarel::validacao
