#include "dinamica/funcoes.h"

#include "base/datas.h"

#include <algorithm>

namespace fiscarel::dinamica {

namespace {

int numero_de(std::string_view digitos) {
  int numero = 0;
  for (const char c : digitos) {
    if (c < '0' || c > '9') return -1;
    numero = numero * 10 + (c - '0');
  }
  return digitos.empty() ? -1 : numero;
}

// 'A' and its month (0 for the year), or 'T' and its quarter; 0 otherwise.
std::pair<char, int> partes(std::string_view codigo) {
  if (codigo.size() != 3) return {0, 0};
  const int numero = numero_de(codigo.substr(1));
  if (codigo[0] == 'A' && numero >= 0 && numero <= 12) return {'A', numero};
  if (codigo[0] == 'T' && numero >= 1 && numero <= 4) return {'T', numero};
  return {0, 0};
}

std::string codigo_de(char tipo, int numero) {
  std::string codigo(1, tipo);
  codigo += static_cast<char>('0' + numero / 10);
  codigo += static_cast<char>('0' + numero % 10);
  return codigo;
}

uint32_t dia(int ano, int mes, int dia_do_mes) {
  return static_cast<uint32_t>(ano * 10000 + mes * 100 + dia_do_mes);
}

int ultimo_dia(int ano, int mes) {
  static constexpr int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool bissexto = ano % 4 == 0 && (ano % 100 != 0 || ano % 400 == 0);
  return mes == 2 && bissexto ? 29 : dias[mes - 1];
}

// Months touched from one day to another, both included: a month begun
// counts whole, as "o número de meses do respectivo período de apuração"
// counts a period that starts or ends within a month.
int meses_entre(uint32_t de, uint32_t ate) {
  if (de == 0 || ate == 0 || ate < de) return 0;
  const int ano_de = static_cast<int>(de / 10000), mes_de = static_cast<int>(de / 100 % 100);
  const int ano_ate = static_cast<int>(ate / 10000), mes_ate = static_cast<int>(ate / 100 % 100);
  return (ano_ate - ano_de) * 12 + mes_ate - mes_de + 1;
}

} // namespace

std::optional<Periodo> Periodo_De(std::string_view codigo, uint32_t inicio, uint32_t fim) {
  const auto [tipo, numero] = partes(codigo);
  if (tipo == 0) return std::nullopt;
  Periodo periodo;
  periodo.codigo = std::string(codigo);
  if (tipo == 'A' && numero == 0) {
    // The year: the whole return.
    periodo.inicio = inicio;
    periodo.fim = fim;
    periodo.meses = meses_entre(inicio, fim);
    return periodo;
  }
  const int ano = static_cast<int>((inicio != 0 ? inicio : fim) / 10000);
  if (ano == 0) return periodo; // no dates: lines of any date, no months
  const int primeiro_mes = tipo == 'A' ? numero : numero * 3 - 2;
  const int ultimo_mes = tipo == 'A' ? numero : numero * 3;
  periodo.inicio = std::max(inicio, dia(ano, primeiro_mes, 1));
  periodo.fim = dia(ano, ultimo_mes, ultimo_dia(ano, ultimo_mes));
  if (fim != 0) periodo.fim = std::min(fim, periodo.fim);
  // A quarter counts its own months. A month of the estimates counts from
  // the start of the year: N620 4 multiplies the R$ 20.000,00 by "o número
  // de meses abrangidos pelo respectivo balanço ou balancete", and a balance
  // of suspension or reduction covers the year up to its month (its
  // estimate months use the flat R$ 20.000,00 and do not ask).
  periodo.meses = meses_entre(tipo == 'A' ? inicio : periodo.inicio, periodo.fim);
  return periodo;
}

std::string Periodo_Anterior(std::string_view codigo) {
  const auto [tipo, numero] = partes(codigo);
  if (tipo == 0 || numero <= 1) return "";
  return codigo_de(tipo, numero - 1);
}

std::vector<std::string> Periodos_Entre(std::string_view primeiro, std::string_view ultimo) {
  const auto [tipo_de, de] = partes(primeiro);
  const auto [tipo_ate, ate] = partes(ultimo);
  std::vector<std::string> periodos;
  if (tipo_de == 0 || tipo_de != tipo_ate) return periodos;
  for (int numero = de; numero <= ate; ++numero)
    periodos.push_back(codigo_de(tipo_de, numero));
  return periodos;
}

// T_DRE. The lines of L300 (and P150, U150) are read with a debit positive
// and a credit negative (valor_linha.h); the result of the period is a
// credit when there is a profit. "Lucro Líquido Antes do IRPJ" (M300A 2) is
// T_DRE(L300("3.01") + L300("3.02.01.01.01.01")): the result before taxes
// plus the CSLL expense, a profit only with the sign turned. No ORIENTAÇÃO
// says so: uncertain, and the one reading under which M300A 2, M300A 9
// ("SE (L300(CSLL) < 0) ENTAO 0", an expense being a debit) and N630A 29
// ("-L300(...)" of a revenue) all make sense.
Decimal T_Dre(const Decimal &valor) { return -valor; }

// DEBITO and CREDITO. The base of N500 1 is "DEBITO(M300(175)) +
// DEBITO(M300(349))" when one of the two results is a profit: only the
// profits count. T150 6 "BASE DE CÁLCULO TOTAL" is DEBITO(T150(1)) +
// DEBITO(T150(5)), and T150 8's ORIENTAÇÃO says that a negative base of
// the real-estate activity does not offset the other. N600 36 to 43 take
// CREDITO of revenue lines of L300 (credits: negative) as the amounts to
// exclude. So DEBITO is the positive part and CREDITO the negative part
// with its sign turned. Uncertain: no ORIENTAÇÃO defines them.
Decimal Debito(const Decimal &valor) { return valor.Negativo() ? Decimal() : valor; }
Decimal Credito(const Decimal &valor) { return valor.Negativo() ? -valor : Decimal(); }

// BAL_RED. N620 1: "SE (BAL_RED(PERIODO_ATUAL()) = "B") ENTAO N500(1)
// SENAO N500(2)", and its ORIENTAÇÃO: the company that chose to suspend or
// reduce the tax by a balance or trial balance informs the profit of that
// balance, the others the estimated base. 0010.MES_BAL_RED holds one letter
// per month ([0;E;B], its description in the layout).
std::string Bal_Red(std::string_view mes_bal_red, std::string_view periodo) {
  const auto [tipo, numero] = partes(periodo);
  if (tipo != 'A' || numero < 1 || static_cast<std::size_t>(numero) > mes_bal_red.size()) return "";
  return std::string(1, mes_bal_red[static_cast<std::size_t>(numero - 1)]);
}

// MES. V100 3: "SE (PERIODO_ATUAL() = MES(0000.DT_INI())) ENTAO V100(1)
// SENAO V100(99;PERIODO_ANTERIOR())", "Saldo inicial do mês": the first
// month takes the opening balance, the others the closing balance of the
// month before. So MES gives the period of the month of a date.
std::string Mes(std::string_view data) {
  const int mes = Mes_Da_Data_Iso(data);
  return mes > 0 ? codigo_de('A', mes) : "";
}

// Dates of block 0. P500 2 asks "0000.DT_INI() >= "2022-01-01"" and M300B 1
// "0000.DT_INI() > "2024-12-31"": the formulas compare dates as texts
// written year first.

} // namespace fiscarel::dinamica
