// The periods of the return: PER_APUR codes (A00 the year, A01 to A12 the
// months of an annual assessment, T01 to T04 the quarters) and dates.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace fiscarel::validacao {

// The month of a monthly period ("A05": 5); 0 for any other.
int Mes_Do_Periodo(std::string_view periodo);
// The quarter a period falls in ("T02": 2, "A05": 2); 0 for the year (A00)
// and for anything else.
int Trimestre_Do_Periodo(std::string_view periodo);

} // namespace fiscarel::validacao
