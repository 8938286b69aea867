#include "validacao/periodo.h"

namespace fiscarel::validacao {

namespace {

int dois_digitos(std::string_view texto, std::size_t posicao) {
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
  if (const int mes = Mes_Do_Periodo(periodo); mes > 0) return (mes - 1) / 3 + 1;
  if (periodo.size() != 3 || periodo[0] != 'T') return 0;
  const int trimestre = dois_digitos(periodo, 1);
  return trimestre >= 1 && trimestre <= 4 ? trimestre : 0;
}

// Days from 1 March of year 0 (proleptic Gregorian), as in the civil calendar
// algorithms: months counted from March, so that February's length is last.
std::optional<int32_t> Dia(std::string_view data) {
  if (data.size() != 8) return std::nullopt;
  const int dia = dois_digitos(data, 0), mes = dois_digitos(data, 2);
  const int seculo = dois_digitos(data, 4), resto = dois_digitos(data, 6);
  if (dia < 1 || mes < 1 || mes > 12 || seculo < 0 || resto < 0) return std::nullopt;
  int ano = seculo * 100 + resto;
  static constexpr int dias_no_mes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
  if (dia > dias_no_mes[mes - 1] + (mes == 2 && bissexto ? 1 : 0)) return std::nullopt;
  if (mes <= 2) --ano;
  const int era = ano / 400;
  const int ano_da_era = ano - era * 400;
  const int dia_do_ano = (153 * (mes > 2 ? mes - 3 : mes + 9) + 2) / 5 + dia - 1;
  const int dia_da_era = ano_da_era * 365 + ano_da_era / 4 - ano_da_era / 100 + dia_do_ano;
  return era * 146097 + dia_da_era;
}

} // namespace fiscarel::validacao
