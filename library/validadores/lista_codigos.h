// Membership of a coded value in a constant list of codes.
//
// Lists are written as one text of codes separated by single blanks
// ("A00 A01 T01"), so a table of checks reads like the layout it copies.
#pragma once

#include <string_view>

namespace fiscarel::validadores {

// True when `codigo` equals one of the listed codes, byte for byte.
bool Na_Lista(std::string_view codigo, std::string_view codigos);

// The list check on a field: its first N characters (N = the length of the
// first listed code, or the whole value when shorter) must equal one of the
// codes. A value whose first N characters are blank never matches.
bool Prefixo_Na_Lista(std::string_view valor, std::string_view codigos);

// Na_Lista with the letters a-z read as A-Z on both sides.
bool Na_Lista_Sem_Caixa(std::string_view codigo, std::string_view codigos);

// Length of the first listed code.
std::size_t Largura_Codigos(std::string_view codigos);

} // namespace fiscarel::validadores
