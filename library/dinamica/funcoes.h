// What the functions of the formulas mean, each written once, with where
// the meaning comes from. The spreadsheets name the functions but do not
// define them: each meaning is read from the ORIENTAÇÕES of the lines that
// use it, from the lines' descriptions and from what the formulas around it
// need; tabelas-dinamicas/README.md lists them with their uncertainties.
//
// Periods are the codes of PER_APUR (L030, M030, N030, P030, T030, U030):
// A00 the year, A01 to A12 the months of the estimates, T01 to T04 the
// quarters. The months of block V (V030.MES "01" to "12") are the periods
// A01 to A12.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dinamica/decimal.h"

namespace fiscarel::dinamica {

struct Periodo {
  std::string codigo;  // "A05"
  uint32_t inicio = 0; // aaaammdd: the days the period's lines are in force
  uint32_t fim = 0;
  int meses = 0; // MESES_PERIODO()
};

// The period of `codigo` in a return of [inicio, fim] (0000.DT_INI and
// DT_FIN, aaaammdd; 0 when unknown). Null for a code that is no period.
std::optional<Periodo> Periodo_De(std::string_view codigo, uint32_t inicio, uint32_t fim);

// PERIODO_ANTERIOR(): A05 -> A04, T02 -> T01; "" for A00, A01 and T01.
std::string Periodo_Anterior(std::string_view codigo);

// The periods from `primeiro` to `ultimo`, both included, of one kind
// ("A01":"A04"); empty when either is "" or they differ in kind.
std::vector<std::string> Periodos_Entre(std::string_view primeiro, std::string_view ultimo);

// T_DRE(x): the result of the income statement (DRE) with a profit positive.
Decimal T_Dre(const Decimal &valor);
// DEBITO(x): the debit part of a balance; CREDITO(x): the credit part, positive.
Decimal Debito(const Decimal &valor);
Decimal Credito(const Decimal &valor);

// BAL_RED(periodo): the letter 0010.MES_BAL_RED gives the month (B balance
// or trial balance of suspension or reduction, E estimate on revenue, 0
// none); "" for a period that is no month.
std::string Bal_Red(std::string_view mes_bal_red, std::string_view periodo);

// MES(data): the month of a date ("aaaa-mm-dd") as the period A01 to A12;
// "" for anything else.
std::string Mes(std::string_view data);

} // namespace fiscarel::dinamica
