/*
 * Reads dates as typed, as ddmmaaaa and as aaaa-mm-dd, and turns them into one another or into
 * numbers that compare. Converte_Data takes typed text: le_data parses it, data_existe checks the
 * calendar, and eight digits are written back. The functions that take those digits differ in
 * strictness: Valida_Data and Dia refuse a day that does not exist, while the others ask only for
 * eight digits. Failure shows in the result itself, never as a message.
 */
#include "base/datas.h"

#include "base/normalizacao.h"
#include "base/regional.h"

namespace fiscarel {

namespace {

// The month must be 1 to 12, as it indexes the table; callers test it first. February has 28 days
// in 1900 and 29 in 2000.
int dias_no_mes(int mes, int ano) {
  static constexpr int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
  return mes == 2 && bissexto ? 29 : dias[mes - 1];
}

bool data_existe(int dia, int mes, int ano) {
  return ano >= 1 && ano <= 9999 && mes >= 1 && mes <= 12 && dia >= 1 &&
         dia <= dias_no_mes(mes, ano);
}

// The caller guarantees that both positions lie inside the text. -1 cannot be mistaken for a
// value, which is 0 to 99.
int dois_digitos(std::string_view texto, std::size_t posicao) {
  const char a = texto[posicao], b = texto[posicao + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

bool so_digitos(std::string_view texto) {
  for (const char c : texto)
    if (c < '0' || c > '9') return false;
  return !texto.empty();
}

// Reads one to `maximo` digits at `pos`; returns how many were read.
std::size_t le_digitos(std::string_view texto, std::size_t pos, std::size_t maximo, int &valor) {
  std::size_t lidos = 0;
  valor = 0;
  while (pos + lidos < texto.size() && lidos < maximo) {
    const unsigned char c = texto[pos + lidos];
    if (c < '0' || c > '9') break;
    valor = valor * 10 + (c - '0');
    ++lidos;
  }
  return lidos;
}

// "hh:mm" or "hh:mm:ss", the whole of the text.
bool hora_valida(std::string_view texto) {
  int partes[3] = {0, 0, 0};
  const int limites[3] = {23, 59, 59};
  std::size_t pos = 0;
  int lidas = 0;
  while (lidas < 3) {
    const auto n = le_digitos(texto, pos, 2, partes[lidas]);
    if (n == 0 || partes[lidas] > limites[lidas]) return false;
    pos += n;
    ++lidas;
    if (pos == texto.size()) break;
    if (texto[pos] != ':') return false;
    ++pos;
  }
  // Two parts are enough: "10:30" leaves the loop with lidas at 2, while "10" leaves with 1 and is
  // refused.
  return lidas >= 2 && pos == texto.size();
}

// dd/mm[/yy|/yyyy], then optionally blanks and a time of day.
bool le_data(std::string_view texto, int &dia, int &mes, int &ano) {
  std::size_t pos = 0;
  auto n = le_digitos(texto, pos, 2, dia);
  if (n == 0 || pos + n >= texto.size() || texto[pos + n] != regional::separador_data) return false;
  pos += n + 1;
  n = le_digitos(texto, pos, 2, mes);
  if (n == 0) return false;
  pos += n;
  // Stands when no year is typed, as in "5/3"; otherwise le_digitos overwrites it.
  ano = regional::ano_corrente();
  if (pos < texto.size() && texto[pos] == regional::separador_data) {
    ++pos;
    n = le_digitos(texto, pos, 4, ano);
    // Years of one or three digits are refused. In "05/03/20245" four digits are taken, and the
    // leftover "5" then fails the blank test below.
    if (n == 2)
      ano += ano < regional::pivo_ano_dois_digitos ? 2000 : 1900;
    else if (n != 4)
      return false;
    pos += n;
  }
  if (pos == texto.size()) return data_existe(dia, mes, ano);
  if (texto[pos] != ' ') return false;
  while (pos < texto.size() && texto[pos] == ' ')
    ++pos;
  return hora_valida(texto.substr(pos)) && data_existe(dia, mes, ano);
}

// Takes 0 to 99 only, which is why Converte_Data splits the year: 987 becomes 09 and 87.
void anexa_dois_digitos(std::string &saida, int valor) {
  saida += static_cast<char>('0' + valor / 10);
  saida += static_cast<char>('0' + valor % 10);
}

} // namespace

void Converte_Data(std::string &valor) {
  const auto aparado = Apara(valor);
  if (aparado.empty()) return;
  int dia = 0, mes = 0, ano = 0;
  // The separators are required, so text already converted, such as "05032024", is refused and
  // cleared: convert a value only once.
  if (!le_data(aparado, dia, mes, ano)) {
    valor.clear();
    return;
  }
  std::string data;
  anexa_dois_digitos(data, dia);
  anexa_dois_digitos(data, mes);
  anexa_dois_digitos(data, ano / 100);
  anexa_dois_digitos(data, ano % 100);
  valor = std::move(data);
}

bool Valida_Data(std::string_view valor) {
  // The size test keeps the cuts below inside the text. Only the first eight characters are read,
  // so a closing "|" does no harm.
  if (Apara(valor).empty() || valor.size() < 8) return false;
  auto parte = [&](std::size_t inicio, std::size_t tamanho, int &numero) {
    return Le_Inteiro(valor.substr(inicio, tamanho), numero);
  };
  int dia = 0, mes = 0, ano = 0;
  if (!parte(4, 4, ano) || !parte(2, 2, mes) || !parte(0, 2, dia)) return false;
  return data_existe(dia, mes, ano);
}

std::optional<int32_t> Dia(std::string_view data) {
  if (data.size() != 8) return std::nullopt;
  const int dia = dois_digitos(data, 0), mes = dois_digitos(data, 2);
  const int seculo = dois_digitos(data, 4), resto = dois_digitos(data, 6);
  // A pair that is not digits arrives as -1 and fails here, before the month indexes the table of
  // lengths.
  if (dia < 1 || mes < 1 || mes > 12 || seculo < 0 || resto < 0) return std::nullopt;
  int ano = seculo * 100 + resto;
  if (dia > dias_no_mes(mes, ano)) return std::nullopt;
  // Days from 1 March of year 0 (proleptic Gregorian), as in the civil
  // calendar algorithms: months counted from March, so that February's
  // length is last.
  if (mes <= 2) --ano;
  const int era = ano / 400;
  const int ano_da_era = ano - era * 400;
  // (153 * m + 2) / 5 gives the days before month m, with March as 0: 31 for April, 337 for
  // February. 29/02/2024 counts as year 2023 and gives 337 + 28 = 365.
  const int dia_do_ano = (153 * (mes > 2 ? mes - 3 : mes + 9) + 2) / 5 + dia - 1;
  const int dia_da_era = ano_da_era * 365 + ano_da_era / 4 - ano_da_era / 100 + dia_do_ano;
  // 400 years hold 146097 days. 29/02/2024 gives 5 * 146097 + 8765 = 739250, and 01/03/2024 gives
  // 739251.
  return era * 146097 + dia_da_era;
}

uint32_t Data_Numerica(std::string_view ddmmaaaa) {
  if (ddmmaaaa.size() != 8 || !so_digitos(ddmmaaaa)) return 0;
  uint32_t dia = 0, mes = 0, ano = 0;
  for (int i = 0; i < 2; ++i)
    dia = dia * 10 + static_cast<uint32_t>(ddmmaaaa[i] - '0');
  for (int i = 2; i < 4; ++i)
    mes = mes * 10 + static_cast<uint32_t>(ddmmaaaa[i] - '0');
  for (int i = 4; i < 8; ++i)
    ano = ano * 10 + static_cast<uint32_t>(ddmmaaaa[i] - '0');
  // The year weighs most, then the month: 05032024 becomes 20240305.
  return ano * 10000 + mes * 100 + dia;
}

std::string Data_Iso(std::string_view ddmmaaaa) {
  if (ddmmaaaa.size() != 8 || !so_digitos(ddmmaaaa)) return std::string(ddmmaaaa);
  std::string data(ddmmaaaa.substr(4));
  data += '-';
  data += ddmmaaaa.substr(2, 2);
  data += '-';
  data += ddmmaaaa.substr(0, 2);
  return data;
}

std::string Data_Com_Barras(std::string_view ddmmaaaa) {
  if (ddmmaaaa.size() != 8 || !so_digitos(ddmmaaaa)) return std::string(ddmmaaaa);
  std::string data(ddmmaaaa.substr(0, 2));
  data += regional::separador_data;
  data += ddmmaaaa.substr(2, 2);
  data += regional::separador_data;
  data += ddmmaaaa.substr(4);
  return data;
}

// Checks the length, the hyphens and the month, not the rest: "2024-03-99" gives 3.
int Mes_Da_Data_Iso(std::string_view data) {
  if (data.size() != 10 || data[4] != '-' || data[7] != '-') return 0;
  const int mes = dois_digitos(data, 5);
  return mes >= 1 && mes <= 12 ? mes : 0;
}

} // namespace fiscarel
