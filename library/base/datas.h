// Dates, read in one place: as a caller types them (dd/mm/yyyy), as the file
// writes them (ddmmaaaa), and as the rules and formulas compare them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fiscarel {

// A date typed dd/mm/yyyy (optionally with a time of day) becomes "DDMMYYYY";
// anything unreadable becomes empty; a blank value stays as it is.
void Converte_Data(std::string &valor);

// True for a normalised "DDMMYYYY|" that names a real day.
bool Valida_Data(std::string_view valor);

// A ddmmaaaa date as a count of days (consecutive dates, consecutive
// counts); nothing when it is not a date.
std::optional<int32_t> Dia(std::string_view ddmmaaaa);

// A ddmmaaaa date as the number aaaammdd, so that dates compare as numbers;
// 0 for anything but eight digits (whether the day exists is not asked).
uint32_t Data_Numerica(std::string_view ddmmaaaa);

// A ddmmaaaa date written year first, "aaaa-mm-dd" (dates then compare as
// texts); anything but eight digits as it is.
std::string Data_Iso(std::string_view ddmmaaaa);

// A ddmmaaaa date as people read it, "dd/mm/aaaa"; anything but eight
// digits as it is.
std::string Data_Com_Barras(std::string_view ddmmaaaa);

// The month of an "aaaa-mm-dd" date, 1 to 12; 0 for any other text.
int Mes_Da_Data_Iso(std::string_view data);

} // namespace fiscarel
