// The formulas of the dynamic tables: exact decimals, the functions'
// meanings, the language case by case (tests/fixtures/dinamica), every
// formula of both spreadsheets run, and whole periods whose taxes the law
// fixes, computed by hand.
#include <map>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "apoio.h"
#include "dinamica/casos_formulas.h"
#include "dinamica/avaliacao.h"
#include "dinamica/decimal.h"
#include "dinamica/funcoes.h"
#include "dinamica/valor_linha.h"
#include "leiaute/leiaute.h"

using namespace fiscarel::dinamica;
using teste::cp;

namespace {

// Tests the arithmetic and the formulas of the dynamic tables from the bottom up: decimals first,
// then periods and the small functions, then compiled programs, then whole tax calculations.
// Declaracao stands in for a return: a test fills it with fields and lines, an Avaliador reads it
// through the Fonte interface, and asking for one line makes the evaluator work out the lines it
// depends on. Amounts are written as text with a decimal comma and compared as text, so no binary
// floating point enters a check.
Decimal numero(std::string_view texto) {
  const auto lido = Decimal::Le(texto);
  EXPECT_TRUE(lido.has_value()) << texto;
  // A bad literal fails the test through the EXPECT above and goes on as zero, since an ASSERT
  // cannot be used in a function that returns a value.
  return lido.value_or(Decimal());
}

// A return in memory: block 0 and the lines by register, period and code.
class Declaracao : public Fonte {
public:
  // Every test starts from these fields: the whole of 2025, with a B for May and December in
  // MES_BAL_RED, one letter per month. A test that needs another value sets the field again.
  Declaracao() {
    campo("0000", "DT_INI", "01012025");
    campo("0000", "DT_FIN", "31122025");
    campo("0010", "COD_QUALIF_PJ", "01");
    campo("0010", "FORMA_APUR_I", "T");
    campo("0010", "MES_BAL_RED", "EEEEBEEEEEEB");
    campo("0020", "IND_ALIQ_CSLL", "1");
    campo("0020", "IND_ATIV_RURAL", "N");
  }
  // Setting the same field twice keeps the last value, which is how a test replaces a default of
  // the constructor. Returning the object lets calls be chained.
  Declaracao &campo(std::string registro, std::string nome, std::string valor) {
    campos_[{std::move(registro), std::move(nome)}] = std::move(valor);
    return *this;
  }
  // The key is the exact text of register, period and code, so "20" and "20.01" are separate lines
  // and a repeated key replaces the amount.
  Declaracao &linha(std::string registro, std::string periodo, std::string codigo,
                    std::string_view valor) {
    linhas_[{std::move(registro), std::move(periodo), std::move(codigo)}] = numero(valor);
    return *this;
  }

  // A line that was not given answers nullopt rather than zero, so the evaluator can tell an
  // amount the company informed from one that is absent.
  std::optional<Decimal> Valor(std::string_view registro, std::string_view periodo,
                               std::string_view codigo) const override {
    const auto achada =
        linhas_.find({std::string(registro), std::string(periodo), std::string(codigo)});
    if (achada == linhas_.end()) return std::nullopt;
    return achada->second;
  }
  // The view points into the map's own string: it holds until that field is set again or the
  // object goes away. An unknown field reads as empty text.
  std::string_view Campo(std::string_view registro, std::string_view nome) const override {
    const auto achado = campos_.find({std::string(registro), std::string(nome)});
    return achado == campos_.end() ? std::string_view() : std::string_view(achado->second);
  }

private:
  std::map<std::pair<std::string, std::string>, std::string> campos_;
  std::map<std::tuple<std::string, std::string, std::string>, Decimal> linhas_;
};

const Leiaute_Dinamico &leiaute_12() { return *Procura_Leiaute_Dinamico("0012"); }

TEST(Decimal, LeituraEEscrita) {
  struct Caso {
    const char *lido, *escrito;
  };
  // Texto() gives one form for equal numbers: trailing and leading zeros, a plus sign, outer
  // spaces and the minus of -0 all disappear. The last case has more digits than a 64-bit integer
  // can hold.
  const Caso casos[] = {
      {"0", "0"},
      {"1234,56", "1234,56"},
      {"-0,5", "-0,5"},
      {"  20000 ", "20000"},
      {"1,50", "1,5"},
      {"-0", "0"},
      {"007,10", "7,1"},
      {"+3", "3"},
      {"99999999999999999999,99", "99999999999999999999,99"},
  };
  for (const auto &caso : casos)
    EXPECT_EQ(numero(caso.lido).Texto(), caso.escrito) << caso.lido;
  // The reader is strict: a point as thousands separator, an exponent or a comma without digits on
  // both sides gives no value instead of a partial one.
  for (const char *invalido : {"", " ", "1.234,56", "1,2,3", ",5", "5,", "-", "1e3", "12a"})
    EXPECT_FALSE(Decimal::Le(invalido).has_value()) << invalido;
  // With a number of places, Texto pads or rounds to exactly that many. -0,004 rounds to zero and
  // must lose its sign, or the text would be "-0,00".
  EXPECT_EQ(numero("1234,5").Texto(2), "1234,50");
  EXPECT_EQ(numero("0").Texto(2), "0,00");
  EXPECT_EQ(numero("-0,004").Texto(2), "0,00");
  EXPECT_EQ(Decimal::De(15, 2).Texto(), "0,15");
  // The lowest 64-bit integer has no positive counterpart in 64 bits, so negating it at that width
  // to print its digits would overflow.
  EXPECT_EQ(Decimal::De(INT64_MIN, 0).Texto(), "-9223372036854775808");
}

TEST(Decimal, ContasExatas) {
  struct Caso {
    const char *a, *operacao, *b, *resultado;
  };
  // Sums, differences and products keep every digit, even where the product goes far beyond 64
  // bits. A quotient that never ends is rounded at its last place, hence the final 7 of -2/3 where
  // 1/3 ends in 3.
  const Caso casos[] = {
      {"0,1", "+", "0,2", "0,3"},
      {"1", "-", "1,01", "-0,01"},
      {"-5", "+", "5", "0"},
      {"1234567,89", "*", "0,08", "98765,4312"},
      {"-2,5", "*", "-4", "10"},
      {"99999999999999999,99", "*", "99999999999999999,99",
       "9999999999999999998000000000000000,0001"},
      {"10", "/", "4", "2,5"},
      {"-1", "/", "8", "-0,125"},
      {"1", "/", "3", "0,333333333333333333333333333333"},
      {"-2", "/", "3", "-0,666666666666666666666666666667"},
      {"1", "/", "0,000001", "1000000"},
  };
  for (const auto &caso : casos) {
    const auto a = numero(caso.a), b = numero(caso.b);
    const std::string operacao = caso.operacao;
    // Whatever is not +, - or * is taken as a division. value() throws on an empty result, so no
    // row of the table may divide by zero; that case is checked on its own below.
    const Decimal resultado = operacao == "+"   ? a + b
                              : operacao == "-" ? a - b
                              : operacao == "*" ? a * b
                                                : Decimal::Divide(a, b).value();
    EXPECT_EQ(resultado.Texto(), caso.resultado) << caso.a << caso.operacao << caso.b;
  }
  EXPECT_FALSE(Decimal::Divide(numero("1"), numero("0")).has_value());
  EXPECT_EQ(Compara(numero("-1"), numero("0,5")), -1);
  // The comparison is by value, not by digits written: 2,50 and 2,5 are equal although their
  // scales differ.
  EXPECT_EQ(Compara(numero("2,50"), numero("2,5")), 0);
  EXPECT_EQ(Compara(numero("-2"), numero("-3")), 1);
}

TEST(Decimal, ArredondaMetadeParaLongeDoZero) {
  struct Caso {
    const char *valor, *centavos;
  };
  // Rounding looks at the whole number in one step: 2,3449 gives 2,34, while going through 2,345
  // first would give 2,35. Ties move away from zero on both sides, and 9,995 carries over to 10,
  // shown without decimals because Texto() drops them.
  const Caso casos[] = {
      {"2,345", "2,35"}, {"-2,345", "-2,35"}, {"2,3449", "2,34"}, {"0,005", "0,01"},
      {"0,0049", "0"},   {"-0,005", "-0,01"}, {"9,995", "10"},    {"98765,4312", "98765,43"},
      {"1,2", "1,2"},
  };
  for (const auto &caso : casos)
    EXPECT_EQ(numero(caso.valor).Arredonda(2).Texto(), caso.centavos) << caso.valor;
}

TEST(FuncoesDinamicas, Periodos) {
  struct Caso {
    const char *codigo;
    uint32_t inicio, fim;
    uint32_t de, ate;
    int meses;
  };
  // Each row has the code, the return's first and last day, then the expected first and last day
  // of the period and its months. A monthly code spans only its own month but counts months from
  // the start of the return: A05 runs from 1 to 31 May and counts 5. A quarter counts only its
  // own, and a month cut short counts whole: T04 ending on 10 November has 2.
  const Caso casos[] = {
      {"A00", 20250101, 20251231, 20250101, 20251231, 12},
      {"T01", 20250101, 20251231, 20250101, 20250331, 3},
      {"T04", 20250101, 20251231, 20251001, 20251231, 3},
      {"A05", 20250101, 20251231, 20250501, 20250531, 5},
      {"A12", 20250101, 20251231, 20251201, 20251231, 12},
      // A company that began on 15 February: the first quarter is two
      // months, a balance in May covers four.
      {"T01", 20250215, 20251231, 20250215, 20250331, 2},
      {"A05", 20250215, 20251231, 20250501, 20250531, 4},
      {"A00", 20250215, 20250930, 20250215, 20250930, 8},
      {"T04", 20250101, 20251110, 20251001, 20251110, 2},
  };
  for (const auto &caso : casos) {
    const auto periodo = Periodo_De(caso.codigo, caso.inicio, caso.fim);
    // ASSERT, not EXPECT, because the lines below dereference the period.
    ASSERT_TRUE(periodo.has_value()) << caso.codigo;
    EXPECT_EQ(periodo->inicio, caso.de) << caso.codigo << " " << caso.inicio;
    EXPECT_EQ(periodo->fim, caso.ate) << caso.codigo << " " << caso.inicio;
    EXPECT_EQ(periodo->meses, caso.meses) << caso.codigo << " " << caso.inicio;
  }
  // Months go up to 12 and quarters from 1 to 4, the number takes two digits ("A1" fails), and
  // only the letters A and T are known. A00 is the whole year, but T00 does not exist.
  for (const char *invalido : {"", "A13", "T05", "T00", "B01", "A1"})
    EXPECT_FALSE(Periodo_De(invalido, 20250101, 20251231).has_value()) << invalido;

  // Months and quarters step back within their own kind, keeping the leading zero (A10 to A09).
  // The first of each kind and the annual A00 have nothing before them and answer empty text.
  EXPECT_EQ(Periodo_Anterior("A05"), "A04");
  EXPECT_EQ(Periodo_Anterior("A10"), "A09");
  EXPECT_EQ(Periodo_Anterior("T02"), "T01");
  EXPECT_EQ(Periodo_Anterior("A01"), "");
  EXPECT_EQ(Periodo_Anterior("T01"), "");
  EXPECT_EQ(Periodo_Anterior("A00"), "");
  // Both ends are included. An empty end, ends of different kinds or a reversed pair give no
  // periods, so a range from A01 up to the period before A01 is simply empty.
  EXPECT_EQ(Periodos_Entre("A01", "A04"), (std::vector<std::string>{"A01", "A02", "A03", "A04"}));
  EXPECT_EQ(Periodos_Entre("T02", "T02"), std::vector<std::string>{"T02"});
  EXPECT_TRUE(Periodos_Entre("A01", "").empty());
  EXPECT_TRUE(Periodos_Entre("A01", "T02").empty());
  EXPECT_TRUE(Periodos_Entre("A05", "A04").empty());
}

TEST(FuncoesDinamicas, Significados) {
  // T_Dre turns the sign around: a credit, kept as a negative amount, comes out as a positive
  // profit.
  EXPECT_EQ(T_Dre(numero("-1000")).Texto(), "1000");
  EXPECT_EQ(T_Dre(numero("250,5")).Texto(), "-250,5");
  // Debito keeps a positive amount and turns a negative one into zero; Credito does the reverse
  // and returns the size of the negative amount. For -7 they give 0 and 7.
  EXPECT_EQ(Debito(numero("7")).Texto(), "7");
  EXPECT_EQ(Debito(numero("-7")).Texto(), "0");
  EXPECT_EQ(Credito(numero("-7")).Texto(), "7");
  EXPECT_EQ(Credito(numero("7")).Texto(), "0");
  // The month's number picks the letter: A05 takes the fifth of EEEEBEEEEEEB, a B. The annual
  // period, a quarter and an empty field have no letter to take.
  EXPECT_EQ(Bal_Red("EEEEBEEEEEEB", "A05"), "B");
  EXPECT_EQ(Bal_Red("EEEEBEEEEEEB", "A12"), "B");
  EXPECT_EQ(Bal_Red("EEEEBEEEEEEB", "A01"), "E");
  EXPECT_EQ(Bal_Red("EEEEBEEEEEEB", "A00"), "");
  EXPECT_EQ(Bal_Red("EEEEBEEEEEEB", "T01"), "");
  EXPECT_EQ(Bal_Red("", "A05"), "");
  EXPECT_EQ(Mes("2025-03-01"), "A03");
  EXPECT_EQ(Mes("2025-12-31"), "A12");
  // The date must come as year-month-day with hyphens. The day-first form used in the fields of
  // block 0 gives empty text, not a wrong month.
  EXPECT_EQ(Mes("01032025"), "");
}

TEST(FormulasDinamicas, CasoACaso) {
  Declaracao declaracao;
  // The expected values in the .tsv rest on these amounts, so a change here must be matched there.
  // The neighbouring codes carry different amounts so that a sum over a range shows which lines it
  // took in.
  declaracao.linha("P200", "T01", "2", "1000")
      .linha("P200", "T01", "4", "250000,00")
      .linha("P200", "T01", "6", "0,01")
      .linha("P200", "T01", "20", "100")
      .linha("P200", "T01", "20.01", "50")
      .linha("P200", "T01", "21", "999") // no such code in P200
      .linha("P200", "T01", "22", "10")
      .linha("P200", "T01", "25.01", "5")
      .linha("P200", "T02", "2", "2000")
      .linha("M300", "A00", "173", "1500,50")
      .linha("L300", "A12", "3.01", "-500000")
      .linha("L300", "A12", "3.02.01.01.01.01", "45000")
      .linha("V100", "A02", "1", "7");
  // With no cases the loop below would check nothing and still pass.
  ASSERT_FALSE(teste::Casos_Formulas().empty());
  for (const auto &caso : teste::Casos_Formulas()) {
    // A new evaluator for each case keeps anything computed for one formula from reaching the
    // next.
    Avaliador avaliador(leiaute_12(), declaracao);
    const auto resultado = avaliador.Executa(caso.programa, caso.periodo);
    const std::string esperado = caso.esperado;
    const std::string onde =
        "casos_formulas.tsv:" + std::to_string(caso.linha) + ": " + caso.formula;
    // The prefix "erro: " has six characters; what follows needs only to appear somewhere in the
    // evaluator's message, and there must be no value beside it.
    if (esperado.starts_with("erro: ")) {
      EXPECT_FALSE(resultado.valor.has_value()) << onde;
      EXPECT_NE(resultado.erro.find(esperado.substr(6)), std::string::npos)
          << onde << " -> " << resultado.erro;
    } else {
      ASSERT_TRUE(resultado.valor.has_value()) << onde << " -> " << resultado.erro;
      EXPECT_EQ(resultado.valor->Texto(), esperado) << onde;
    }
  }
}

// Every formula of both spreadsheets runs to a number on a return of zeros,
// in each period where it may be: the programs are well formed and no
// formula needs what the evaluator lacks.
TEST(FormulasDinamicas, TodaFormulaDasDuasPlanilhasRoda) {
  for (const auto &compilado : Leiautes_Dinamicos()) {
    for (const char *qualificacao : {"01", "02", "03"}) {
      Declaracao declaracao;
      // TIP_ENT is not among the constructor's fields, and COD_QUALIF_PJ replaces the default so
      // that formulas depending on it run under each of the three codes.
      declaracao.campo("0010", "COD_QUALIF_PJ", qualificacao).campo("0010", "TIP_ENT", "01");
      Avaliador avaliador(compilado, declaracao);
      int executadas = 0;
      for (const auto &tabela : compilado.Tabelas())
        for (int i = 0; i < tabela.quantidade_linhas; ++i) {
          const Linha_Tabela linha(tabela, i);
          // A null program marks a line without a formula, which is neither run nor counted.
          if (linha.Programa() == nullptr) continue;
          // One period of each kind: the year, a month and a quarter. May is a month with B in the
          // default fields.
          for (const char *periodo : {"A00", "A05", "T01"}) {
            const auto resultado = avaliador.Executa(linha.Programa(), periodo);
            EXPECT_TRUE(resultado.valor.has_value())
                << compilado.codigo << " " << tabela.nome << " " << linha.Codigo() << " " << periodo
                << ": " << resultado.erro << "\n"
                << linha.Valor(Coluna::Formula);
          }
          // Counted once per line, not once per period, so the total compares directly with the
          // number of formulas in the sheet.
          ++executadas;
        }
      // The 350 formulas of each sheet (372 cells less 22 lists and date
      // pictures) and N660 12.01's, from tabelas-dinamicas/correcoes.tsv.
      EXPECT_EQ(executadas, 351) << compilado.codigo;
    }
  }
}

TEST(FormulasDinamicas, ValorDaLinhaNoArquivo) {
  const auto *leiaute = fiscarel::leiaute::Procura_Leiaute("0012");
  ASSERT_NE(leiaute, nullptr);
  struct Caso {
    const char *registro;
    std::vector<std::string_view> campos;
    const char *valor; // null: no value
  };
  // Where the register has a D/C indicator, it decides the sign: 1000,00 with C is -1000, and an
  // empty indicator leaves no value at all. L100 has two balances and the closing one counts, so
  // 14,00 C gives -14, not the opening 10,00. M300 carries its own minus. A row too short, an
  // amount with a thousands point and a register without such a value all give nothing.
  const Caso casos[] = {
      {"L300", {"3.01", "RESULTADO", "S", "2", "04", "3", "1000,00", "C"}, "-1000"},
      {"L300", {"3.02", "CSLL", "A", "6", "04", "3", "90,10", "D"}, "90,1"},
      {"L300", {"3.02", "CSLL", "A", "6", "04", "3", "90,10", ""}, nullptr},
      {"L100",
       {"1.01", "CAIXA", "A", "5", "01", "1", "10,00", "D", "5,00", "1,00", "14,00", "C"},
       "-14"},
      {"M300", {"175", "LUCRO REAL", "L", "", "-1500,50", ""}, "-1500,5"},
      {"P200", {"26", "BASE", "209382,68"}, "209382,68"},
      {"P200", {"26", "BASE"}, nullptr},
      {"P200", {"26", "BASE", "1.000,00"}, nullptr},
      {"0010", {"x"}, nullptr},
  };
  for (const auto &caso : casos) {
    const auto *registro = leiaute->Procura(caso.registro);
    ASSERT_NE(registro, nullptr) << caso.registro;
    const auto valor = Valor_Linha(*registro, caso.campos);
    if (caso.valor == nullptr) {
      EXPECT_FALSE(valor.has_value()) << caso.registro;
    } else {
      // No case expects -999, so a missing value fails the comparison with a readable text instead
      // of throwing.
      EXPECT_EQ(valor.value_or(Decimal::Inteiro(-999)).Texto(), caso.valor) << caso.registro;
    }
  }
}

// The value of a line as the program shows it, "1234,56".
std::string valor(Avaliador &avaliador, const char *registro, const char *periodo,
                  const char *codigo) {
  const auto resultado = avaliador.Valor(registro, periodo, codigo);
  EXPECT_TRUE(resultado.valor.has_value())
      << registro << " " << codigo << " " << periodo << ": " << resultado.erro;
  // After a failure the helper goes on with "0,00". A check that expects zero still cannot hide
  // the failure, because the EXPECT above has already recorded it.
  return resultado.valor.value_or(Decimal()).Texto(2);
}

// Lucro presumido, first quarter of 2025, commerce (8% and 12%) and services
// (32% and 32%), CSLL at 9%. By hand:
//   IRPJ base  1.234.567,89 × 8% = 98.765,4312 + 345.678,90 × 32% = 110.617,248
//              = 209.382,6792 -> 209.382,68
//   15%        31.407,402 -> 31.407,40
//   adicional  (209.382,68 - 20.000,00 × 3) × 10% = 14.938,268 -> 14.938,27
//   IRPJ       46.345,67
//   CSLL base  1.234.567,89 × 12% = 148.148,1468 + 110.617,248
//              = 258.765,3948 -> 258.765,39
//   9%         23.288,8851 -> 23.288,89
TEST(FormulasDinamicas, LucroPresumidoDeUmTrimestre) {
  Declaracao declaracao;
  // Only the four revenues are given. Each activity has its own line for each rate, so the same
  // revenue is entered once for IRPJ in P200 and again for CSLL in P400.
  declaracao.linha("P200", "T01", "4", "1234567,89")
      .linha("P200", "T01", "8", "345678,90")
      .linha("P400", "T01", "2", "1234567,89")
      .linha("P400", "T01", "4", "345678,90");
  Avaliador avaliador(leiaute_12(), declaracao);
  EXPECT_EQ(valor(avaliador, "P200", "T01", "10"), "209382,68");
  EXPECT_EQ(valor(avaliador, "P200", "T01", "26"), "209382,68");
  // P300 takes its base from P200 26 after rounding to cents, and the 15% and the adicional are
  // each rounded before P300 15 adds them: 31.407,40 + 14.938,27 = 46.345,67.
  EXPECT_EQ(valor(avaliador, "P300", "T01", "1"), "209382,68");
  EXPECT_EQ(valor(avaliador, "P300", "T01", "3"), "31407,40");
  EXPECT_EQ(valor(avaliador, "P300", "T01", "4"), "14938,27");
  EXPECT_EQ(valor(avaliador, "P300", "T01", "9"), "0,00");
  EXPECT_EQ(valor(avaliador, "P300", "T01", "15"), "46345,67");
  EXPECT_EQ(valor(avaliador, "P400", "T01", "6"), "258765,39");
  EXPECT_EQ(valor(avaliador, "P400", "T01", "21"), "258765,39");
  EXPECT_EQ(valor(avaliador, "P500", "T01", "1"), "258765,39");
  EXPECT_EQ(valor(avaliador, "P500", "T01", "2"), "23288,89");
  EXPECT_EQ(valor(avaliador, "P500", "T01", "4"), "23288,89");
  EXPECT_EQ(valor(avaliador, "P500", "T01", "13"), "23288,89");

  // The lines the program computes, in table order.
  std::string calculadas;
  // The list holds only lines with a computed value, and P300 9 is in it although its value is
  // zero.
  for (const auto &linha : avaliador.Calculadas("P300", "T01"))
    calculadas += std::string(linha.Linha().Codigo()) + " ";
  EXPECT_EQ(calculadas, "1 3 4 9 15 ");

  // A CA line the company gives keeps its value; a CNA line is the formula's.
  declaracao.linha("P300", "T01", "1", "100000").linha("P300", "T01", "15", "90000");
  // A second evaluator reads the changed return, so its answers do not rest on what the first one
  // worked out before the change.
  Avaliador informado(leiaute_12(), declaracao);
  EXPECT_EQ(valor(informado, "P300", "T01", "1"), "100000,00");
  // The given base now drives the lines after it: 15% of 100.000,00 is 15.000,00, and (100.000,00
  // - 60.000,00) × 10% is 4.000,00. P300 15 is their sum, 19.000,00, and not the 90.000,00 given.
  EXPECT_EQ(valor(informado, "P300", "T01", "3"), "15000,00");
  EXPECT_EQ(valor(informado, "P300", "T01", "4"), "4000,00");
  EXPECT_EQ(valor(informado, "P300", "T01", "15"), "19000,00");
  // Calcula runs the line's own formula even where the company gave an amount, while Valor answers
  // the given 100.000,00. Together they let a caller compare the two.
  EXPECT_EQ(informado.Calcula("P300", "T01", "1").valor->Texto(2), "209382,68");
}

// Lucro real, annual, PJ em geral, CSLL at 9%. By hand:
//   L300 3.01 1.000.000,33 C (-1.000.000,33), CSLL expense 90.000,10 D
//   M300 2     T_DRE(-1.000.000,33 + 90.000,10)        910.000,23
//   M300 9     CSLL added back (CA, from L300)          90.000,10
//   M300 8.60  fines                                    10.000,00
//   M300 93    additions                               100.000,10
//   M300 95    exclusions                                5.000,00
//   M300 175   lucro real                            1.005.000,33
//   N630 3     15%            150.750,0495 -> 150.750,05
//   N630 4     (1.005.000,33 - 20.000,00 × 12) × 10% = 76.500,033 -> 76.500,03
//   N630 26    IRPJ                                   227.250,08
//   M350 2     T_DRE(-1.000.000,33)                 1.000.000,33
//   M350 175   + 10.000,00 - 5.000,00               1.005.000,33
//   N670 2     9%             90.450,0297 -> 90.450,03
TEST(FormulasDinamicas, LucroRealAnual) {
  Declaracao declaracao;
  // L300 amounts are signed, credits negative, so the profit enters as -1.000.000,33 and the CSLL
  // expense as a positive amount. M300 and M350 lines are given as plain positive amounts.
  declaracao.linha("L300", "A00", "3.01", "-1000000,33")
      .linha("L300", "A00", "3.02.01.01.01.01", "90000,10")
      .linha("M300", "A00", "8.60", "10000,00")
      .linha("M300", "A00", "95", "5000,00")
      .linha("M350", "A00", "8.60", "10000,00")
      .linha("M350", "A00", "95", "5000,00");
  Avaliador avaliador(leiaute_12(), declaracao);
  EXPECT_EQ(valor(avaliador, "M300", "A00", "2"), "910000,23");
  EXPECT_EQ(valor(avaliador, "M300", "A00", "9"), "90000,10");
  EXPECT_EQ(valor(avaliador, "M300", "A00", "93"), "100000,10");
  EXPECT_EQ(valor(avaliador, "M300", "A00", "168"), "5000,00");
  // 910.000,23 + 100.000,10 - 5.000,00. The CSLL deducted in the result comes back among the
  // additions, which is why this base ends equal to that of M350, which starts from the result
  // before CSLL.
  EXPECT_EQ(valor(avaliador, "M300", "A00", "175"), "1005000,33");
  // The profit passes from M300 175 through N500 1 to N630 1, and for CSLL from M350 175 through
  // N650 1 to N670.
  EXPECT_EQ(valor(avaliador, "N500", "A00", "1"), "1005000,33");
  EXPECT_EQ(valor(avaliador, "N630", "A00", "1"), "1005000,33");
  EXPECT_EQ(valor(avaliador, "N630", "A00", "3"), "150750,05");
  EXPECT_EQ(valor(avaliador, "N630", "A00", "4"), "76500,03");
  EXPECT_EQ(valor(avaliador, "N630", "A00", "26"), "227250,08");
  EXPECT_EQ(valor(avaliador, "M350", "A00", "2"), "1000000,33");
  EXPECT_EQ(valor(avaliador, "M350", "A00", "175"), "1005000,33");
  EXPECT_EQ(valor(avaliador, "N650", "A00", "1"), "1005000,33");
  EXPECT_EQ(valor(avaliador, "N670", "A00", "2"), "90450,03");
  EXPECT_EQ(valor(avaliador, "N670", "A00", "4"), "90450,03");
  EXPECT_EQ(valor(avaliador, "N670", "A00", "21"), "90450,03");

  // A loss: the base is the loss itself, and there is no tax.
  Declaracao prejuizo;
  // A positive L300 amount is a debit, here a loss of 50.000,00.
  prejuizo.linha("L300", "A00", "3.01", "50000,00");
  Avaliador com_prejuizo(leiaute_12(), prejuizo);
  EXPECT_EQ(valor(com_prejuizo, "N500", "A00", "1"), "-50000,00");
  // The loss must stop at the tax lines: 15% of it would be -7.500,00, and the adicional, after
  // the 240.000,00 allowance, would be -29.000,00.
  EXPECT_EQ(valor(com_prejuizo, "N630", "A00", "3"), "0,00");
  EXPECT_EQ(valor(com_prejuizo, "N630", "A00", "4"), "0,00");
  EXPECT_EQ(valor(com_prejuizo, "N670", "A00", "2"), "0,00");
}

// Lucro arbitrado, first quarter, known revenue: 9,6% and 38,4% for IRPJ,
// 12% and 32% for CSLL at 9%. By hand:
//   IRPJ base  500.000,05 × 9,6% = 48.000,0048 + 100.000,01 × 38,4%
//              = 38.400,00384; 86.400,00864 -> 86.400,01
//   15%        12.960,0015 -> 12.960,00
//   adicional  (86.400,01 - 60.000,00) × 10% = 2.640,001 -> 2.640,00
//   IRPJ       15.600,00
//   CSLL base  500.000,05 × 12% = 60.000,006 + 100.000,01 × 32% = 32.000,0032
//              = 92.000,0092 -> 92.000,01
//   9%         8.280,0009 -> 8.280,00
// The real-estate activity's negative base (1.000,00 - 5.000,00) does not
// reduce the other: DEBITO.
TEST(FormulasDinamicas, LucroArbitradoDeUmTrimestre) {
  Declaracao declaracao;
  // The same two revenues go to T120 for IRPJ and to T170 for CSLL, as the rates differ. The two
  // T150 lines feed only the real-estate part of the calculation.
  declaracao.linha("T120", "T01", "4", "500000,05")
      .linha("T120", "T01", "8", "100000,01")
      .linha("T150", "T01", "3", "1000,00")
      .linha("T150", "T01", "4", "5000,00")
      .linha("T170", "T01", "2", "500000,05")
      .linha("T170", "T01", "4", "100000,01");
  Avaliador avaliador(leiaute_12(), declaracao);
  EXPECT_EQ(valor(avaliador, "T120", "T01", "12"), "86400,01");
  EXPECT_EQ(valor(avaliador, "T120", "T01", "26"), "86400,01");
  EXPECT_EQ(valor(avaliador, "T150", "T01", "1"), "86400,01");
  EXPECT_EQ(valor(avaliador, "T150", "T01", "5"), "-4000,00");
  EXPECT_EQ(valor(avaliador, "T150", "T01", "6"), "86400,01");
  EXPECT_EQ(valor(avaliador, "T150", "T01", "7"), "12960,00");
  EXPECT_EQ(valor(avaliador, "T150", "T01", "8"), "2640,00");
  EXPECT_EQ(valor(avaliador, "T150", "T01", "16"), "15600,00");
  EXPECT_EQ(valor(avaliador, "T170", "T01", "6"), "92000,01");
  EXPECT_EQ(valor(avaliador, "T181", "T01", "1"), "92000,01");
  EXPECT_EQ(valor(avaliador, "T181", "T01", "5"), "92000,01");
  EXPECT_EQ(valor(avaliador, "T181", "T01", "6"), "8280,00");
  EXPECT_EQ(valor(avaliador, "T181", "T01", "15"), "8280,00");
}

// The estimates: in a month of balance (B) the base is the balance's profit
// and the tax of the months before is deducted; the adicional counts the
// months the balance covers.
TEST(FormulasDinamicas, EstimativaMensalComBalancoDeReducao) {
  Declaracao declaracao;
  // Only February has a B, replacing the May and December balances set by the constructor.
  declaracao.campo("0010", "MES_BAL_RED", "EBEEEEEEEEEE");
  // January: estimate on revenue, base 30.000,00 for both taxes.
  declaracao.linha("N500", "A01", "2", "30000,00").linha("N650", "A01", "2", "30000,00");
  // February: balance of January and February, profit 100.000,00 (the
  // e-Lalur of the balance: its base is computed, N500 1 is CNA).
  declaracao.linha("L300", "A02", "3.01", "-100000,00");
  Avaliador avaliador(leiaute_12(), declaracao);
  // January on its own: 15% of 30.000,00 is 4.500,00, and the adicional takes one month's
  // allowance, (30.000,00 - 20.000,00) × 10% = 1.000,00. Their sum in 20.01 is what February
  // deducts.
  EXPECT_EQ(valor(avaliador, "N620", "A01", "1"), "30000,00");
  EXPECT_EQ(valor(avaliador, "N620", "A01", "3"), "4500,00");
  EXPECT_EQ(valor(avaliador, "N620", "A01", "4"), "1000,00");
  EXPECT_EQ(valor(avaliador, "N620", "A01", "20.01"), "5500,00");
  EXPECT_EQ(valor(avaliador, "N620", "A02", "1"), "100000,00");
  EXPECT_EQ(valor(avaliador, "N620", "A02", "3"), "15000,00");
  // (100.000,00 - 20.000,00 × 2) × 10%
  EXPECT_EQ(valor(avaliador, "N620", "A02", "4"), "6000,00");
  // January's 5.500,00, fetched from the earlier period by the formula. The tax left for February
  // is 15.000,00 + 6.000,00 - 5.500,00 = 15.500,00.
  EXPECT_EQ(valor(avaliador, "N620", "A02", "20"), "5500,00");
  EXPECT_EQ(valor(avaliador, "N620", "A02", "26"), "15500,00");
  // CSLL at 9%: 2.700,00 in January; 9.000,00 on the balance, less January's.
  EXPECT_EQ(valor(avaliador, "N660", "A01", "3"), "2700,00");
  EXPECT_EQ(valor(avaliador, "N660", "A01", "12.01"), "2700,00");
  EXPECT_EQ(valor(avaliador, "N660", "A02", "2"), "100000,00");
  EXPECT_EQ(valor(avaliador, "N660", "A02", "3"), "9000,00");
  // N660 12 in February is N660 12.01 of January, the same link between months as in N620, so
  // 9.000,00 - 2.700,00 leaves 6.300,00.
  EXPECT_EQ(valor(avaliador, "N660", "A02", "12"), "2700,00");
  EXPECT_EQ(valor(avaliador, "N660", "A02", "18"), "6300,00");
}

} // namespace
