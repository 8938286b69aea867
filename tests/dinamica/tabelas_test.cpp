// The dynamic tables compiled from the Receita's spreadsheets: every code of
// every sheet, the codes as the Receita writes them, validity, the choice of
// the table that applies, and the public queries.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "apoio.h"
#include "dinamica/escolha.h"
#include "dinamica/tabelas.h"
#include "fiscarel.h"

using namespace fiscarel::dinamica;
using teste::cp;

namespace {

// Expected size of one sheet in layouts 0011 and 0012. The row count and the number of different
// codes are kept apart because a sheet may repeat a code: PARTEB_PARTEA has 903 rows but 124
// codes.
struct Contagem {
  const char *tabela;
  // In M350A one row repeats a code in each layout, hence 345 rows for 344 codes in 0011 and 349
  // for 348 in 0012.
  int linhas_11, distintos_11, linhas_12, distintos_12;
};

// Codes per sheet: the non-empty CODIGO cells below the header. These are
// the counts of the spreadsheets' README (tabelas-dinamicas/README.md),
// but for the two PARTEB_ sheets, whose header sits on row 4 under a
// legend: the README counted their title "Código" as one more code.
constexpr Contagem contagens[] = {
    {"PARTEB_PADRAO", 126, 126, 126, 126},
    {"PARTEB_PARTEA", 903, 124, 903, 124},
    {"L100A", 722, 722, 722, 722},
    {"L100B", 4048, 4048, 4048, 4048},
    {"L100C", 212, 212, 212, 212},
    {"L210", 102, 102, 102, 102},
    {"L300A", 387, 387, 387, 387},
    {"L300B", 1292, 1292, 1302, 1302},
    {"L300C", 120, 120, 120, 120},
    {"M300A", 380, 380, 383, 383},
    {"M300R", 341, 341, 343, 343},
    {"M300B", 424, 424, 426, 426},
    {"M300C", 327, 327, 330, 330},
    {"M350A", 345, 344, 349, 348},
    {"M350R", 306, 306, 309, 309},
    {"M350B", 404, 404, 407, 407},
    {"M350C", 306, 306, 310, 310},
    {"N500", 2, 2, 2, 2},
    {"N600", 69, 69, 69, 69},
    {"N610", 82, 82, 82, 82},
    {"N620", 32, 32, 32, 32},
    {"N630A", 35, 35, 35, 35},
    {"N630B", 29, 29, 29, 29},
    {"N630C", 29, 29, 29, 29},
    {"N650", 2, 2, 2, 2},
    {"N660", 31, 31, 31, 31},
    {"N670", 36, 36, 36, 36},
    {"P100A", 722, 722, 722, 722},
    {"P100B", 4048, 4048, 4048, 4048},
    {"P130", 82, 82, 82, 82},
    {"P150A", 385, 385, 385, 385},
    {"P150B", 1292, 1292, 1292, 1292},
    {"P200", 25, 25, 25, 25},
    {"P230", 38, 38, 38, 38},
    {"P300", 18, 18, 18, 18},
    {"P400", 22, 22, 22, 22},
    {"P500", 16, 16, 16, 16},
    {"T120", 23, 23, 23, 23},
    {"T150", 19, 19, 19, 19},
    {"T170", 21, 21, 21, 21},
    {"T181", 18, 18, 18, 18},
    {"U100A", 302, 302, 302, 302},
    {"U100B", 4048, 4048, 4048, 4048},
    {"U100C", 212, 212, 212, 212},
    {"U100D", 359, 359, 359, 359},
    {"U100E", 799, 799, 799, 799},
    {"U150A", 213, 213, 213, 213},
    {"U150B", 1292, 1292, 1292, 1292},
    {"U150C", 117, 117, 117, 117},
    {"U150D", 73, 73, 73, 73},
    {"U150E", 790, 790, 790, 790},
    {"U180", 12, 12, 12, 12},
    {"U182", 11, 11, 11, 11},
    {"V100", 21, 21, 21, 21},
    {"X292", 14, 14, 14, 14},
    {"X360", 38, 38, 38, 38},
    {"X366", 6, 6, 6, 6},
    {"X375A", 13, 13, 13, 13},
    {"X375B", 13, 13, 13, 13},
    {"X375C", 14, 14, 14, 14},
    {"X375D", 3, 3, 3, 3},
    {"X375E", 10, 10, 10, 10},
    {"X390", 17, 17, 17, 17},
    {"X400", 26, 26, 26, 26},
    {"X451", 16, 16, 16, 16},
    {"X460", 28, 28, 28, 28},
    {"X470", 16, 16, 16, 16},
    {"X480", 220, 220, 220, 220},
    {"X490", 33, 33, 33, 33},
    {"X500", 13, 13, 13, 13},
    {"X510", 9, 9, 9, 9},
    {"Y681", 17, 17, 17, 17},
};

const Leiaute_Dinamico &leiaute(const char *codigo) {
  const auto *encontrado = Procura_Leiaute_Dinamico(codigo);
  EXPECT_NE(encontrado, nullptr) << codigo;
  return *encontrado;
}

// The returned reference points at the layout's own table, not at a copy, so rows built on it read
// the compiled data directly.
const Tabela &tabela(const char *leiaute_codigo, const char *nome) {
  const auto *encontrada = leiaute(leiaute_codigo).Procura(nome);
  EXPECT_NE(encontrada, nullptr) << leiaute_codigo << " " << nome;
  return *encontrada;
}

// The row of a code in force on a day (aaaammdd; 0: any), or fails.
Linha_Tabela linha(const char *leiaute_codigo, const char *nome, const char *codigo,
                   uint32_t dia = 0) {
  const auto &escolhida = tabela(leiaute_codigo, nome);
  // The same day is passed as start and end, which makes the period a single day; with the default
  // 0 at both ends the search does not depend on the date.
  const int posicao = Procura_Codigo(escolhida, codigo, dia, dia);
  EXPECT_GE(posicao, 0) << nome << " " << codigo;
  // A missing code falls back to row 0, so the failure is recorded above and the caller still gets
  // a row it can read. Its later expectations may then fail too, as a consequence of the first
  // failure.
  return {escolhida, posicao < 0 ? 0 : posicao};
}

// Checks each layout against `contagens` in both directions: the number of tables must match, and
// each listed name must be found. The names in the list are all different, so a sheet that is
// added, dropped or renamed breaks one of the two.
TEST(TabelasDinamicas, CadaAbaComTodosOsSeusCodigos) {
  for (const auto *codigo : {"0011", "0012"}) {
    const bool onze = std::string(codigo) == "0011";
    // This stops the test at once, because row counts mean little when the list and the layout do
    // not have the same tables.
    ASSERT_EQ(leiaute(codigo).quantidade_tabelas, std::size(contagens)) << codigo;
    int total = 0;
    for (const auto &contagem : contagens) {
      const auto &lida = tabela(codigo, contagem.tabela);
      // The set keeps one copy of each code, so its size is the number of different codes while
      // the loop itself runs over every row.
      std::set<std::string> distintos;
      for (int i = 0; i < lida.quantidade_linhas; ++i) {
        const std::string codigo_linha = Linha_Tabela(lida, i).Codigo();
        EXPECT_FALSE(codigo_linha.empty()) << contagem.tabela << " " << i;
        distintos.insert(codigo_linha);
      }
      // `onze` selects the 0011 column of the expected counts; otherwise the 0012 column applies.
      EXPECT_EQ(lida.quantidade_linhas, onze ? contagem.linhas_11 : contagem.linhas_12)
          << codigo << " " << contagem.tabela;
      EXPECT_EQ(distintos.size(), onze ? contagem.distintos_11 : contagem.distintos_12)
          << codigo << " " << contagem.tabela;
      total += lida.quantidade_linhas;
    }
    // The sum guards the list itself against a mistyped count. Layout 0012 has 34 rows more than
    // 0011: 10 in L300B, 10 over the four M300 sheets and 14 over the four M350 sheets.
    EXPECT_EQ(total, onze ? 26576 : 26610) << codigo;
  }
}

// Looks codes up by the exact text and reads them back, which shows that the search and the stored
// form agree on zeros and points: 65.10 must not come back as 65.1.
TEST(TabelasDinamicas, CodigosComoAReceitaEscreve) {
  struct Caso {
    const char *tabela, *codigo, *descricao;
  };
  // Codes stored as numbers are the integer written; text codes keep their
  // zeros and sub-codes.
  const Caso casos[] = {
      {"PARTEB_PADRAO", "1000", "Prejuízo Fiscal Operacional - Atividade Geral"},
      {"L300B", "942010000", "Valores Correntes"},
      {"N660", "0.53", "Total das Receitas Brutas Computadas no Balanço do Período"},
      {"N600", "65.10", nullptr},
      {"P200", "20.01", nullptr},
      {"L300A", "3.01.01.05.01.47", nullptr},
  };
  for (const auto &caso : casos) {
    const auto achada = linha("0012", caso.tabela, caso.codigo);
    EXPECT_STREQ(achada.Codigo(), caso.codigo);
    // A null description means that the case is only about how the code is written.
    if (caso.descricao != nullptr) {
      // Accented expected text goes through `cp` before the comparison, while plain ASCII text
      // elsewhere in these tests is compared as it stands.
      EXPECT_EQ(std::string(achada.Descricao()), cp(caso.descricao));
    }
  }
  EXPECT_LT(Procura_Codigo(tabela("0012", "P200"), "20.1"), 0) << "20.1 não é 20.01";
  // A thousands separator is not part of the code: 1000 is found above, 1,000 is not.
  EXPECT_LT(Procura_Codigo(tabela("0012", "PARTEB_PADRAO"), "1,000"), 0);
}

// Three known rows show blanks trimmed at the start and at the end; the loop then holds every
// description of 0012 to the same rule.
TEST(TabelasDinamicas, DescricoesComUmEspacoPorBranco) {
  // N600 3 starts with a non-breaking space in the spreadsheet; M350A 92
  // ends with a line break; P300 3 "\xa0À Alíquota de 15%".
  EXPECT_EQ(std::string(linha("0012", "N600", "3").Descricao()).substr(0, 24),
            cp("Receita Líquida da Ativi"));
  EXPECT_EQ(std::string(linha("0012", "M350A", "92").Descricao()),
            cp("Outras adições - indicador de relacionamento 1, 2 ou 3"));
  EXPECT_EQ(std::string(linha("0012", "P300", "3").Descricao()), cp("À Alíquota de 15%"));
  // Only layout 0012 is walked here, so a stray blank in a description of 0011 would not be
  // noticed by this test.
  for (const auto &lida : leiaute("0012").Tabelas())
    for (int i = 0; i < lida.quantidade_linhas; ++i) {
      const std::string descricao = Linha_Tabela(lida, i).Descricao();
      // The byte a0 is the non-breaking space in Windows-1252. It is listed with the line breaks
      // and the tab because a search for an ordinary space would miss it.
      EXPECT_EQ(descricao.find_first_of("\n\r\t\xa0"), std::string::npos) << lida.nome << " " << i;
      // Two spaces in a row would mean that a run of blanks was replaced one by one instead of
      // being reduced to a single space.
      EXPECT_EQ(descricao.find("  "), std::string::npos) << lida.nome << " " << i;
    }
}

TEST(TabelasDinamicas, OrientacoesEFormulasComoAPlanilha) {
  const auto n620 = linha("0012", "N620", "20");
  // The quotes around 20.01 and A01 belong to the formula and must survive as written in the
  // sheet.
  EXPECT_NE(std::string(n620.Valor(Coluna::Formula)).find("SOMA(N620(\"20.01\";\"A01\":"),
            std::string::npos);
  // Unlike descriptions, orientations keep their line breaks, so the one-space rule must not be
  // applied to this column.
  EXPECT_NE(std::string(n620.Valor(Coluna::Orientacoes)).find('\n'), std::string::npos);
  // P500 6's orientation runs over two rows of the sheet.
  const std::string bonus = linha("0012", "P500", "6").Valor(Coluna::Orientacoes);
  // Both fragments have to be in the one value; reading only the row that carries the code would
  // lose part of the text.
  EXPECT_NE(bonus.find(cp("Valor do bônus de adimplência fiscal")), std::string::npos);
  EXPECT_NE(bonus.find(cp("crédito da conta de Ativo Circulante")), std::string::npos);
  // The formula as the library runs it: the sheet's, with
  // tabelas-dinamicas/correcoes.tsv applied.
  EXPECT_STREQ(linha("0012", "M350A", "171").Valor(Coluna::Formula),
               "M350(169) - M350(170) + M350(344)");
  // Checked on 0011 as well, since each layout has its own tables and its formulas are compiled
  // separately from those of 0012.
  EXPECT_NE(std::string(linha("0011", "N660", "12.01").Valor(Coluna::Formula)).find("N660(3)"),
            std::string::npos);
  // A list of values in the FORMULA column is no formula.
  const auto lista = linha("0012", "X360", "1");
  EXPECT_EQ(lista.Formato_Linha(), Formato::Lista);
  // A list row has no program, yet its text stays readable through `Valor`, so a caller must look
  // at the format or the program before treating FORMULA as something to run.
  EXPECT_EQ(lista.Programa(), nullptr);
  EXPECT_NE(std::string(lista.Valor(Coluna::Formula)).find("AC=Arquivo Local Completo"),
            std::string::npos);
}

// Ties the three things a row says about being computed, its type, its formula text and its
// compiled program, over every row of every layout.
TEST(TabelasDinamicas, TodaLinhaCalculadaTemPrograma) {
  for (const auto &compilado : Leiautes_Dinamicos())
    for (const auto &lida : compilado.Tabelas())
      for (int i = 0; i < lida.quantidade_linhas; ++i) {
        const Linha_Tabela linha_lida(lida, i);
        const bool calculada = linha_lida.Tipo() == Tipo_Linha::Calculada ||
                               linha_lida.Tipo() == Tipo_Linha::Calculada_Alteravel;
        // The FORMULA cell counts as a formula only if it is not empty and the row is neither a
        // list nor a date. X360 1 has text there but is a list, so no program is expected for it.
        const bool formula = *linha_lida.Valor(Coluna::Formula) != '\0' &&
                             linha_lida.Formato_Linha() != Formato::Lista &&
                             linha_lida.Formato_Linha() != Formato::Data;
        // The equality works both ways: a formula without a program fails, and so does a program
        // on a row without a formula. It also covers rows with a formula whose type is not a
        // computed one.
        EXPECT_EQ(linha_lida.Programa() != nullptr, formula)
            << compilado.codigo << " " << lida.nome << " " << linha_lida.Codigo();
        // Together with the equality above, this also rejects a computed row whose formula is
        // empty or whose format is a list or a date.
        if (calculada) {
          EXPECT_NE(linha_lida.Programa(), nullptr)
              << compilado.codigo << " " << lida.nome << " " << linha_lida.Codigo();
        }
      }
}

// A code means something only within its table. Type, description and program must come from the
// variant asked for, so a search by register and code alone could return the wrong row.
TEST(TabelasDinamicas, MesmoCodigoEmVariantesDiferentes) {
  // M300 1 is a label in M300A and the computed profit in M300B; L300 3.01
  // is a line of A and of C with different descriptions.
  const auto geral = linha("0012", "M300A", "1"), financeira = linha("0012", "M300B", "1");
  EXPECT_EQ(geral.Tipo(), Tipo_Linha::Rotulo);
  EXPECT_EQ(std::string(geral.Descricao()), "ATIVIDADE GERAL");
  EXPECT_EQ(financeira.Tipo(), Tipo_Linha::Calculada);
  EXPECT_EQ(std::string(financeira.Descricao()), cp("Lucro Líquido Antes do IRPJ"));
  EXPECT_NE(financeira.Programa(), nullptr);
  EXPECT_EQ(std::string(linha("0012", "L300A", "3.01").Descricao()),
            cp("RESULTADO LÍQUIDO DO PERÍODO ANTES DO IRPJ E DA CSLL - ATIVIDADE GERAL"));
  EXPECT_EQ(std::string(linha("0012", "L300C", "3.01").Descricao()),
            cp("LUCRO LÍQUIDO ANTES DO IRPJ E DA CSLL"));
  // A code of the rural table is not one of the general table.
  EXPECT_LT(Procura_Codigo(tabela("0012", "M300A"), "178"), 0);
  // The same code is found in M300R, which shows that its absence from M300A is a matter of the
  // table and not of the code.
  EXPECT_GE(Procura_Codigo(tabela("0012", "M300R"), "178"), 0);
}

TEST(TabelasDinamicas, VigenciaPorPeriodo) {
  const auto &l300b = tabela("0012", "L300B");
  // The chart of the financial institutions changed in 2025.
  EXPECT_GE(Procura_Codigo(l300b, "3.0.0.0.0.00.00", 20240101, 20241231), 0);
  // Code 3.0.0.0.0.00.00 is found for 2024 and not for 2025, and 71 the other way round, so one
  // table holds both charts and only the period separates them.
  EXPECT_LT(Procura_Codigo(l300b, "3.0.0.0.0.00.00", 20250101, 20251231), 0);
  EXPECT_LT(Procura_Codigo(l300b, "71", 20240101, 20241231), 0);
  EXPECT_GE(Procura_Codigo(l300b, "71", 20250101, 20251231), 0);
  // P300 11.20 (Perse) ends on 31/03/2025: in the first quarter and the
  // year, not in the second quarter.
  const auto &p300 = tabela("0012", "P300");
  EXPECT_GE(Procura_Codigo(p300, "11.20", 20250101, 20250331), 0);
  // Overlap is enough: a row that ends on 31/03/2025 still applies to a query for the whole year,
  // because the two share the first three months.
  EXPECT_GE(Procura_Codigo(p300, "11.20", 20250101, 20251231), 0);
  // The quarter starts on 01/04/2025, one day after the row ends, so they share no day.
  EXPECT_LT(Procura_Codigo(p300, "11.20", 20250401, 20250630), 0);
  EXPECT_EQ(linha("0012", "P300", "11.20").Fim(), 20250331u);
  // An end of 0 means that the row has no end date; code comparing dates must treat it apart, or
  // the row would look as if it had ended long ago.
  EXPECT_EQ(linha("0012", "P300", "3").Fim(), 0u);
}

TEST(TabelasDinamicas, CodigoRepetidoValeAPrimeiraLinha) {
  // M350A has code 13 twice, both in force since 2015.
  const auto &m350a = tabela("0012", "M350A");
  const int primeira = Procura_Codigo(m350a, "13");
  // The position is used as an index below, so a missing code has to stop the test here.
  ASSERT_GE(primeira, 0);
  // No earlier row may carry the code, which proves that the search returned the first of the two
  // and not just one of them.
  for (int i = 0; i < primeira; ++i)
    EXPECT_STRNE(Linha_Tabela(m350a, i).Codigo(), "13");
  EXPECT_NE(std::string(Linha_Tabela(m350a, primeira).Descricao()).find(cp("não constituída")),
            std::string::npos);
}

// Codes are ordered part by part between the points, each part as a whole number, and not as text
// or as decimals. So 17.9 comes before 17.10 (9 < 10), 0.53 after 0.6 (53 > 6), 06 equals 6, and a
// code comes before its own sub-codes.
TEST(TabelasDinamicas, OrdemDosCodigos) {
  struct Caso {
    const char *a, *b;
    int esperado;
  };
  const Caso casos[] = {
      {"2", "10", -1},
      {"20", "20.01", -1},
      {"20.01", "21", -1},
      {"25.02", "25.99", -1},
      {"17.9", "17.10", -1},
      {"3.01.01", "3.01.02", -1},
      {"3.01", "3.01", 0},
      {"06", "6", 0},
      {"942010000", "71", 1},
      {"0.53", "0.6", 1},
      {"3.1.0.0.0.00.00", "3.1.7.0.0.00.00", -1},
  };
  for (const auto &caso : casos) {
    EXPECT_EQ(Compara_Codigos(caso.a, caso.b), caso.esperado) << caso.a << " " << caso.b;
    // Swapping the arguments must flip the sign, as a sort needs; an equal pair stays at 0. The
    // results are compared with exactly -1, 0 and 1, not just by sign.
    EXPECT_EQ(Compara_Codigos(caso.b, caso.a), -caso.esperado) << caso.b << " " << caso.a;
  }
}

// Which input decides depends on the register: the qualification for L300, M300, N630 and P150,
// the entity for U100 and U150, the method for X375. N500 and P200 have a single table that
// applies as it is.
TEST(TabelasDinamicas, TabelaQueSeAplica) {
  struct Caso {
    const char *registro, *qualificacao, *entidade, *rural, *metodo;
    std::vector<std::string> esperadas;
  };
  // The rural flag adds M300R to M300A under qualification 01 but changes nothing under 02. An
  // input with no matching variant, such as P150 with 03 or X375 with OUT, gives an empty list and
  // not a default table.
  const Caso casos[] = {
      {"L300", "01", "", "N", "", {"L300A"}},
      {"L300", "02", "", "N", "", {"L300B"}},
      {"L300", "03", "", "N", "", {"L300C"}},
      {"L300", "", "", "N", "", {}},
      {"M300", "01", "", "S", "", {"M300A", "M300R"}},
      {"M350", "01", "", "N", "", {"M350A"}},
      {"M300", "02", "", "S", "", {"M300B"}},
      {"N630", "03", "", "N", "", {"N630C"}},
      {"P150", "02", "", "N", "", {"P150B"}},
      {"P150", "03", "", "N", "", {}},
      {"U100", "", "11", "N", "", {"U100B"}},
      {"U150", "", "12", "N", "", {"U150C"}},
      {"U100", "", "06", "N", "", {"U100D"}},
      {"U150", "", "15", "N", "", {"U150E"}},
      {"U100", "", "01", "N", "", {"U100A"}},
      {"U100", "", "", "N", "", {}},
      {"X375", "01", "", "N", "PIC", {"X375E"}},
      {"X375", "01", "", "N", "PRL", {"X375A"}},
      {"X375", "01", "", "N", "OUT", {}},
      {"N500", "", "", "N", "", {"N500"}},
      {"P200", "02", "", "N", "", {"P200"}},
      {"Y750", "01", "", "N", "", {}},
  };
  for (const auto &caso : casos) {
    const auto escolha =
        Tabelas_Aplicaveis(leiaute("0012"), caso.registro,
                           {caso.qualificacao, caso.entidade, caso.rural}, caso.metodo);
    std::vector<std::string> nomes;
    for (const auto *escolhida : escolha.Tabelas())
      nomes.emplace_back(escolhida->nome);
    // The vectors are compared in order, so M300A has to come before M300R.
    EXPECT_EQ(nomes, caso.esperadas)
        << caso.registro << " " << caso.qualificacao << " " << caso.entidade << " " << caso.metodo;
    // A reason is required in every case, also when no table was chosen.
    EXPECT_NE(*escolha.motivo, '\0') << caso.registro;
    // The public query answers the same.
    for (int i = 0; i <= static_cast<int>(caso.esperadas.size()); ++i) {
      // The index runs one past the expected list: after M300A and M300R, index 2 must give null.
      // That is how a caller finds the end, and an empty list gives null already at index 0.
      const char *publica = Tabela_Dinamica_Aplicavel("0012", caso.registro, caso.qualificacao,
                                                      caso.entidade, caso.rural, caso.metodo, i);
      if (i < static_cast<int>(caso.esperadas.size()))
        EXPECT_STREQ(publica, caso.esperadas[i].c_str());
      else
        EXPECT_EQ(publica, nullptr);
    }
  }
}

TEST(TabelasDinamicas, TodaTabelaPodeSerEscolhida) {
  // A sheet of a new spreadsheet whose variant no rule chooses fails here.
  for (const auto &compilado : Leiautes_Dinamicos())
    for (const auto &lida : compilado.Tabelas())
      if (!lida.Registro().empty()) {
        // Tables without a register, such as PARTEB_PARTEA, are skipped above because they are not
        // chosen through a register and a variant.
        EXPECT_TRUE(Variante_Conhecida(lida.Registro(), lida.Variante()))
            << compilado.codigo << " " << lida.nome;
      }
}

TEST(TabelasDinamicas, ConsultasPublicas) {
  EXPECT_EQ(Tabela_Dinamica_Quantidade("0012"), 72);
  EXPECT_EQ(Tabela_Dinamica_Quantidade("0011"), 72);
  // An unknown layout and a null one both answer -1, which keeps them apart from a layout that has
  // no tables.
  EXPECT_EQ(Tabela_Dinamica_Quantidade("0004"), -1);
  EXPECT_EQ(Tabela_Dinamica_Quantidade(nullptr), -1);
  EXPECT_STREQ(Tabela_Dinamica_Nome("0012", 0), "PARTEB_PADRAO");
  EXPECT_STREQ(Tabela_Dinamica_Nome("0012", 71), "Y681");
  EXPECT_EQ(Tabela_Dinamica_Nome("0012", 72), nullptr);
  EXPECT_EQ(Tabela_Dinamica_Nome("0012", -1), nullptr);
  EXPECT_NE(std::string(Tabela_Dinamica_Origem("0012"))
                .find("sha256: cd009632a519bf5a475fd80aa9525b2bc58fae615b44e08c23b5bce9058f9361"),
            std::string::npos);
  EXPECT_EQ(std::string(Tabela_Dinamica_Descricao("0012", "P300")),
            cp("P300 - Cálculo do IRPJ com Base no Lucro Presumido"));
  EXPECT_STREQ(Tabela_Dinamica_Registro("0012", "M300R"), "M300");
  EXPECT_STREQ(Tabela_Dinamica_Registro("0012", "PARTEB_PARTEA"), "");
  // Null means that the table does not exist, while the empty text above means that it exists but
  // belongs to no register.
  EXPECT_EQ(Tabela_Dinamica_Registro("0012", "M300Z"), nullptr);
  EXPECT_EQ(Tabela_Dinamica_Quantidade_Linhas("0012", "P300"), 18);
  EXPECT_EQ(Tabela_Dinamica_Quantidade_Linhas("0012", "Z999"), -1);

  // The loop below adds each column name to a string, so the count must be right before it starts.
  ASSERT_EQ(Tabela_Dinamica_Quantidade_Colunas("0012", "P300"), 8);
  std::string colunas;
  for (int i = 0; i < 8; ++i)
    colunas += std::string(Tabela_Dinamica_Nome_Coluna("0012", "P300", i)) + " ";
  EXPECT_EQ(colunas, "CODIGO DESCRICAO DT_INI DT_FIM TIPO FORMATO FORMULA ORIENTACOES ");
  EXPECT_EQ(Tabela_Dinamica_Nome_Coluna("0012", "P300", 8), nullptr);

  const int linha_15 = Tabela_Dinamica_Linha("0012", "P300", "15", "");
  ASSERT_GE(linha_15, 0);
  EXPECT_STREQ(Tabela_Dinamica_Valor("0012", "P300", linha_15, "TIPO"), "CNA");
  EXPECT_STREQ(Tabela_Dinamica_Valor("0012", "P300", linha_15, "FORMULA"),
               "SOMA(P300(3:5)) - SOMA(P300(7:14))");
  // The public queries give and take dates as ddmmaaaa text, whereas the internal search uses
  // aaaammdd numbers.
  EXPECT_STREQ(Tabela_Dinamica_Valor("0012", "P300", linha_15, "DT_INI"), "01012015");
  EXPECT_STREQ(Tabela_Dinamica_Valor("0012", "P300", linha_15, "DT_FIM"), "");
  // NATUREZA is not among the eight columns of P300, yet it answers an empty text; a name that is
  // no column at all answers null.
  EXPECT_STREQ(Tabela_Dinamica_Valor("0012", "P300", linha_15, "NATUREZA"), "");
  EXPECT_EQ(Tabela_Dinamica_Valor("0012", "P300", linha_15, "INEXISTENTE"), nullptr);
  // P300 has 18 rows, numbered 0 to 17, so 18 is the first position out of range.
  EXPECT_EQ(Tabela_Dinamica_Valor("0012", "P300", 18, "CODIGO"), nullptr);

  EXPECT_GE(Tabela_Dinamica_Linha("0012", "P300", "11.20", "31032025"), 0);
  // The end date is inclusive: 31/03/2025 finds the row and the next day does not.
  EXPECT_EQ(Tabela_Dinamica_Linha("0012", "P300", "11.20", "01042025"), -1);
  // Eight digits that name no day are not a date either.
  for (const char *impossivel : {"31022025", "00012025", "01132025", "29022025"})
    EXPECT_EQ(Tabela_Dinamica_Linha("0012", "P300", "15", impossivel), -1) << impossivel;
  // 2024 is a leap year, so this 29 February is a real day and finds the row, while the one of
  // 2025 is refused above.
  EXPECT_EQ(Tabela_Dinamica_Linha("0012", "P300", "15", "29022024"), linha_15);
  EXPECT_EQ(Tabela_Dinamica_Linha("0012", "P300", "11.20", "2025-04-01"), -1);
  EXPECT_EQ(Tabela_Dinamica_Linha("0012", "P300", "99", nullptr), -1);
}

} // namespace
