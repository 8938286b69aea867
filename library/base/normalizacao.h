// Field normalisation: every field passes through one normaliser before the
// writer checks it and joins it into the line.
#pragma once

#include <string>
#include <string_view>

namespace fiscarel {

// Removed from text fields: the control characters 0x00-0x1F, "!" and "|".
constexpr bool Caracteres_Proibidos(unsigned char c) { return c < 0x20 || c == '!' || c == '|'; }
// Kept in numeric fields: "0" to "9" and ",".
constexpr bool Caracteres_Numericos(unsigned char c) { return (c >= '0' && c <= '9') || c == ','; }

std::string Filtra_Texto(std::string_view valor);
std::string Filtra_Numero(std::string_view valor);

// Cleans, cuts to `maximo`, appends "|", traces in Lista_Campos and, when the
// value was too long, notes it in Lista_Obs. `descricao` is a static literal.
void Formata_Texto(std::string &valor, int maximo, const char *descricao);
void Formata_Numero(std::string &valor, int maximo, const char *descricao);
// Formata_Numero for a signed result: a minus sign that stands before the
// first digit is kept in front (and counts towards the maximum).
void Formata_Numero_Com_Sinal(std::string &valor, int maximo, const char *descricao);

// The same three without the trace, written at `destino`: the normalised
// field and its "|". `destino` has room for `recebido.size() + 1` characters
// and does not overlap `recebido`. An excess is noted in Lista_Obs as above.
// Answers the end of what was written.
char *Normaliza_Texto(std::string_view recebido, char *destino, int maximo, const char *descricao);
char *Normaliza_Numero(std::string_view recebido, char *destino, int maximo, const char *descricao);
char *Normaliza_Numero_Com_Sinal(std::string_view recebido, char *destino, int maximo,
                                 const char *descricao);

// Blanks and control characters (bytes up to 0x20) trimmed at both ends.
std::string_view Apara(std::string_view valor);

// Optional leading blanks, an optional sign, then decimal digits to the end,
// within the signed 32-bit range.
bool Le_Inteiro(std::string_view texto, int &valor);

} // namespace fiscarel
