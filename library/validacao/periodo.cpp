/*
 * Turns three-character period codes into month or quarter numbers, with 0 for whatever does not
 * match exactly.
 */
#include "validacao/periodo.h"

namespace fiscarel::validacao {

namespace {

int dois_digitos(std::string_view texto, std::size_t posicao) {
  // Unchecked reads: callers test the size first.
  const char a = texto[posicao], b = texto[posicao + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

} // namespace

int Mes_Do_Periodo(std::string_view periodo) {
  if (periodo.size() != 3 || periodo[0] != 'A') return 0;
  const int mes = dois_digitos(periodo, 1);
  return mes >= 1 && mes <= 12 ? mes : 0;
}

int Trimestre_Do_Periodo(std::string_view periodo) {
  // A05 gives (5 - 1) / 3 + 1 = 2; A00 has no month and ends at 0 on the 'T' test below.
  if (const int mes = Mes_Do_Periodo(periodo); mes > 0) return (mes - 1) / 3 + 1;
  if (periodo.size() != 3 || periodo[0] != 'T') return 0;
  const int trimestre = dois_digitos(periodo, 1);
  return trimestre >= 1 && trimestre <= 4 ? trimestre : 0;
}

} // namespace fiscarel::validacao
