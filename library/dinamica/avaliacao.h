// The values of the lines of the dynamic tables in a return, as the
// official program takes them: what the return gives for the lines the
// company types, and the tables' formulas for the calculated ones, period by
// period, in exact decimal.
//
// The evaluator reads the return through a Fonte and knows nothing of files
// or runs: a catalogue run, `conferir` and the tests each give it their own.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dinamica/decimal.h"
#include "dinamica/escolha.h"
#include "dinamica/funcoes.h"
#include "dinamica/tabelas.h"

namespace fiscarel::dinamica {

// The return, as far as the formulas read it.
class Fonte {
public:
  virtual ~Fonte() = default;
  // The value the return gives the line of `codigo` of `registro` ("N620")
  // in `periodo` ("A05"; see funcoes.h): Valor_Linha (valor_linha.h) of its
  // fields. Null when the period has no such line, or its value is no
  // number. A code written twice in a period counts once, the first.
  virtual std::optional<Decimal> Valor(std::string_view registro, std::string_view periodo,
                                       std::string_view codigo) const = 0;
  // A field of block 0 ("0010", "COD_QUALIF_PJ") as the file writes it
  // (dates ddmmaaaa); "" when the return lacks it.
  virtual std::string_view Campo(std::string_view registro, std::string_view campo) const = 0;
};

struct Resultado {
  std::optional<Decimal> valor; // null when the line could not be computed
  std::string erro;             // then why (Windows-1252)
};

// A row of a table that applies to the return, found for a line.
struct Linha_Aplicavel {
  const Tabela *tabela = nullptr;
  int posicao = -1;
  Linha_Tabela Linha() const { return {*tabela, posicao}; }
};

// Remembers every value it computed: the source must not change while it
// lives (a new line in the return, a new Avaliador).
class Avaliador {
public:
  Avaliador(const Leiaute_Dinamico &leiaute, const Fonte &fonte);

  // The tables of the register that apply to the return, chosen from its
  // block 0 (escolha.h). `metodo` only for X375.
  Escolha Tabelas(std::string_view registro, std::string_view metodo = {}) const;

  // The row of the applicable tables for the code, in force in the period;
  // none (tabela null) when the tables lack it.
  Linha_Aplicavel Procura(std::string_view registro, std::string_view periodo,
                          std::string_view codigo) const;

  // The value the program takes for the line: CNA, always the formula's;
  // CA (and an E with a formula), the return's when it has the line, else
  // the formula's; R, zero; any other, the return's or zero. A code the
  // applicable tables lack is zero (the program drops the line); a register
  // whose table cannot be chosen is read from the return as it is.
  Resultado Valor(std::string_view registro, std::string_view periodo, std::string_view codigo);

  // What the row's formula gives in the period, whatever the return says of
  // the line itself; rounded to the cent where the row is an amount. An
  // error for a code outside the tables or a row without formula.
  Resultado Calcula(std::string_view registro, std::string_view periodo, std::string_view codigo);

  // The rows with formulas (CA, CNA) of the applicable tables in force in
  // the period, in table order: the lines the program computes.
  std::vector<Linha_Aplicavel> Calculadas(std::string_view registro,
                                          std::string_view periodo) const;

  // Runs a program in a period; not rounded.
  Resultado Executa(const uint8_t *programa, std::string_view periodo);

  // The period of a code in this return (0000.DT_INI, DT_FIN).
  std::optional<Periodo> Periodo_Da_Declaracao(std::string_view codigo) const;

private:
  const Leiaute_Dinamico &leiaute_;
  const Fonte &fonte_;
  std::map<std::string, Resultado, std::less<>> valores_, calculados_;
  std::set<std::string, std::less<>> em_curso_;
  // The source does not change while the evaluator lives: each register's
  // choice of tables and each period's dates are read from it once.
  mutable std::map<std::string, Escolha, std::less<>> escolhas_;
  mutable std::map<std::string, std::optional<Periodo>, std::less<>> periodos_;
};

} // namespace fiscarel::dinamica
