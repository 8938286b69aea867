// Brazilian regional conventions, kept in one place: dates read as
// dd/mm/yyyy with "/", numbers written with "," for decimals and "." for
// thousands.
#pragma once

#include <cstdint>
#include <string>

namespace fiscarel::regional {

inline constexpr char separador_data = '/';
inline constexpr char separador_decimal = ',';
inline constexpr char separador_milhar = '.';

// Two-digit years below this pivot are read as 20yy, the others as 19yy.
inline constexpr int pivo_ano_dois_digitos = 50;

// The "###,##0.00" pattern for a non-negative amount given in hundredths.
std::string formata_centesimos(int64_t centesimos);

// Today's year on the machine's clock (a date typed without its year).
int ano_corrente();

} // namespace fiscarel::regional
