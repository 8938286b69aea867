// Blocks T, U and W: period lines, dynamic-table items, reference accounts and
// the country-by-country declaration. Every writer's accepted line and the
// golden erro.txt of each block (apoio_blocos.h: the calls with every check
// failing, then every field of each writer one character too long), then the
// edge cases.
#include <algorithm>
#include <map>
#include <set>

#include "classico/apoio_blocos.h"
#include "classico/tabela_registros.h"
#include "texto1252.h"

using namespace teste;

namespace {

// The fields of every writer in parameter order: maximum length, and whether
// the argument is first converted as a date.
struct Campo {
  // Length limit in Windows-1252 characters, compared after normalisation: "T01" fits a maximum of
  // 3, while "T019" is cut back to "T01".
  std::size_t maximo;
  // Set for the dates of T030 and W100. The dates of U030 leave it false although they are dates
  // too, because their digits reach the writer's check unconverted and can therefore be made too
  // long like any text.
  bool data = false;
};

// Each list must have one entry per parameter, in call order: rastro() reports a size mismatch,
// but excede_todos() uses the list's size to index the sample's fields without checking. A
// register missing here makes at() throw.
const std::map<std::string, std::vector<Campo>> campos_de = {
    {"T030", {{8, true}, {8, true}, {3}}},
    {"T120", {{255}, {255}, {21}}},
    {"T150", {{255}, {255}, {21}}},
    {"T170", {{255}, {255}, {21}}},
    {"T181", {{255}, {255}, {21}}},
    {"U030", {{8}, {8}, {3}}},
    {"U100", {{50}, {255}, {1}, {3}, {2}, {255}, {21}, {1}, {21}, {21}, {21}, {1}}},
    {"U150", {{50}, {255}, {1}, {3}, {2}, {255}, {21}, {1}}},
    {"U180", {{255}, {255}, {21}}},
    {"U182", {{6}, {255}, {21}}},
    {"W100",
     {{255}, {1}, {255}, {2}, {14}, {1}, {1}, {255}, {2}, {14}, {8, true}, {8, true}, {3}, {2}}},
    {"W200", {{2},  {19}, {19}, {19}, {19}, {19}, {19}, {19}, {19}, {19},
              {19}, {19}, {19}, {19}, {19}, {19}, {19}, {19}, {19}, {7}}},
    {"W250", {{2}, {255}, {255}, {2}, {255}, {2}, {2}, {7}, {150}, {15}, {115}, {1},   {1},
              {1}, {1},   {1},   {1}, {1},   {1}, {1}, {1}, {1},   {1},  {1},   {255}, {1000}}},
    {"W300", {{255}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {4000}, {7}}},
};

// The normalised fields of an output line "|code|f1|...|fn|", each with its "|".
std::vector<std::string> campos_da_linha(const std::string &linha) {
  std::vector<std::string> campos;
  // Position 6 is the first character after "|", a four-character code and "|". An empty field
  // still yields an element: "|T120||||" gives three strings, each just "|". A "|" inside a value
  // would split it in two.
  std::size_t inicio = 6, fim;
  while ((fim = linha.find('|', inicio)) != std::string::npos) {
    campos.push_back(linha.substr(inicio, fim + 1 - inicio));
    inicio = fim + 1;
  }
  return campos;
}

// Inverse of campos_da_linha(): the fields bring their own closing "|", so none is added here.
std::string linha_de(const std::string &codigo, const std::vector<std::string> &campos) {
  std::string linha = "|" + codigo + "|";
  for (const auto &campo : campos)
    linha += campo;
  return linha;
}

// Heading and trace lines of one call with these arguments, whose normalised
// fields make `linha`. A converted date shows its converted value in the place
// of the argument. The descriptions are those of the block's golden file.
std::vector<std::string> rastro(const std::string &codigo,
                                const std::vector<std::string> &argumentos,
                                const std::string &linha) {
  const auto normalizados = campos_da_linha(linha);
  const auto &campos = campos_de.at(codigo);
  const auto descricoes = descricoes_de(codigo);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used in a
  // function that returns one. The loop below therefore runs to the shortest of the three lists
  // when the sizes differ.
  EXPECT_EQ(normalizados.size(), campos.size()) << codigo;
  EXPECT_EQ(argumentos.size(), campos.size()) << codigo;
  EXPECT_EQ(descricoes.size(), campos.size()) << codigo;
  // The empty first element produces the blank line that precedes a register's heading.
  std::vector<std::string> saida = {"", " REGISTRO " + codigo};
  for (std::size_t i = 0; i < std::min({normalizados.size(), argumentos.size(), descricoes.size()});
       ++i) {
    const auto &normalizado = normalizados[i];
    // A converted date drops the "|" from its normalised form and stands on both sides of the
    // arrow: "01/01/2016" is traced as "01012016 -> 01012016|". Other fields show the argument
    // exactly as it was passed.
    const auto recebido =
        campos[i].data ? normalizado.substr(0, normalizado.size() - 1) : argumentos[i];
    saida.push_back("\t" + descricoes[i] + "\t" + recebido + " -> " + normalizado);
  }
  return saida;
}

// Takes the trace by value and appends a blank line, the heading and one indented line per error,
// in the order given. The messages are written in UTF-8 here, so cp() converts them to the
// encoding of the file.
std::string com_erros(std::vector<std::string> bloco, std::initializer_list<const char *> erros) {
  bloco.push_back("");
  bloco.push_back("\tErro(s) do Registro:");
  for (const char *erro : erros)
    bloco.push_back("\t  " + cp(erro));
  return linhas(bloco);
}

// Returns a reference into the table and not a copy, so the counters read through it are those
// left by the latest writer call.
const fiscarel::classico::Registro_Info &info(const std::string &codigo) {
  return fiscarel::classico::Tabela_Registros[fiscarel::classico::Indice_Registro(codigo)];
}

// An accepted call: the arguments and the exact line written.
struct Chamada {
  std::string codigo;
  std::vector<std::string> campos;
  // Held without a line ending; linhas() supplies the endings when whole files are compared.
  std::string linha;
};

// The samples double as normalisation cases: "-1.500,00" loses its sign and point, "  3" its
// leading blanks, and "Ajustes!|" its last two characters, while the trailing blanks of "Despesas
// " stay. T120 appears twice, and the first of the two is the one excede_todos() lengthens.
const std::vector<Chamada> validas_t = {
    {"T030", {"01/01/2016", "31/03/2016", "T01"}, "|T030|01012016|31032016|T01|"},
    {"T120", {"1", cp("Receita líquida"), "-1.500,00"}, cp("|T120|1|Receita líquida|1500,00|")},
    {"T120", {"", "", ""}, "|T120||||"},
    {"T150", {"2.1", "Custos", "-250,5"}, "|T150|2.1|Custos|250,5|"},
    {"T170", {"  3", "Despesas  ", "-0,5"}, "|T170|3|Despesas  |0,5|"},
    {"T181", {"4-A", "Ajustes!|", "-12 345"}, "|T181|4-A|Ajustes|12345|"},
};

// Positions matter: the diagnostics suite and the indicator test take U100 as element 1 and U150
// as element 2, so new samples belong at the end.
const std::vector<Chamada> validas_u = {
    // U030 dates skip the date conversion: digits pass as they are.
    {"U030", {"01092015", "30/09/2015", "A09"}, "|U030|01092015|30092015|A09|"},
    {"U100",
     {"1.01", cp("Ativo Circulante"), "S", "-2", "01", "1", "-1.000,00", "D", "-500,00", "-200,00",
      "-1.300,00", "C"},
     "|U100|1.01|Ativo Circulante|S|2|01|1|1000,00|D|500,00|200,00|1300,00|C|"},
    {"U150",
     {"3.01", "Receitas", "A", "-3", "03", "3", "-2.000,00", "C"},
     "|U150|3.01|Receitas|A|3|03|3|2000,00|C|"},
    {"U180", {"10", cp("Doações"), "-100"}, cp("|U180|10|Doações|100|")},
    {"U182", {"ABC123", "Item", "-5,5"}, "|U182|ABC123|Item|5,5|"},
};

// Must stay above validas_w, which copies it: objects at namespace scope are initialised in the
// order they are defined within a file.
const std::string texto_4000(4000, 'o');

// W100 has to remain the first element, since the test of its uniqueness takes validas_w[0].
const std::vector<Chamada> validas_w = {
    // W100 does not check its dates: an unreadable one is written empty.
    {"W100",
     {"Grupo", "S", "Controladora", "BR", "11.222.333/0001-81", "-1", "-2", "Substituta", "US", "",
      "31/02/2016", "31/12/2016", "BRL", "PT"},
     "|W100|Grupo|S|Controladora|BR|11222333000181|1|2|Substituta|US|||31122016|BRL|PT|"},
    // Fields 4, 8 and 9 are text: points and signs survive there only.
    {"W200",
     {"BR",  "1.234,56", "-2",      "1.234,56", "-4",  "-5",  "-6",  "-7,5", "-500,00", "-10",
      "-11", "-12",      "-500,00", "-14",      "-15", "-16", "-17", "-18",  "-19",     "-1.200"},
     "|W200|BR|1234,56|2|1.234,56|4|5|6|-7,5|-500,00|10|11|12|500,00|14|15|16|17|18|19|1200|"},
    {"W250",
     junta({{"BR", "Entidade", "TIN-1", "US", "NI 1", "BR", "CN", "OECD301", "Rua A, 1",
             "+55 11 5555", "a@b.com"},
            repete(13, "N"),
            {cp("Comércio"), "Outras"}}),
     cp("|W250|BR|Entidade|TIN-1|US|NI 1|BR|CN|OECD301|Rua A, 1|+55 11 5555|a@b.com|N|N|N|N|N|"
        "N|N|N|N|N|N|N|N|Comércio|Outras|")},
    // A text of exactly 4000 characters leaves no observation.
    {"W300", junta({{"BR"}, repete(10, "S"), {texto_4000, "FIMOBS7"}}),
     "|W300|BR|S|S|S|S|S|S|S|S|S|S|" + texto_4000 + "|FIMOBS7|"},
};

// The harness takes UTF-8 fields; these tables hold them in Windows-1252.
std::vector<std::string> em_utf8(const std::vector<std::string> &campos) {
  std::vector<std::string> convertidos;
  for (const auto &campo : campos)
    convertidos.push_back(fiscarel::cp1252_para_utf8(campo));
  return convertidos;
}

// One call per register with every field one character over its maximum
// (dates that are converted keep their valid argument): each field is cut,
// leaves its observation in field order, and the line is still written.
std::vector<Chamada_Bloco> excede_todos(const std::vector<Chamada> &validas) {
  std::vector<Chamada_Bloco> chamadas;
  // insert() reports false in its second member for a code already present, so a later sample of
  // the same register is skipped.
  std::set<std::string> feitos; // the first valid call of each register
  for (const auto &base : validas) {
    if (!feitos.insert(base.codigo).second) continue;
    const auto &campos = campos_de.at(base.codigo);
    auto argumentos = base.campos;
    // Both lists start from the accepted call. A date that is skipped below thus keeps its
    // original argument and the converted value already in the expected line.
    auto normalizados = campos_da_linha(base.linha);
    for (std::size_t i = 0; i < campos.size(); ++i) {
      // The padding starts from the normalised value without its "|". Starting from the raw
      // argument would go wrong, as points and signs removed by the writer would change the
      // length: "-1.500,00" has nine characters but "1500,00" has seven.
      const auto valido = normalizados[i].substr(0, normalizados[i].size() - 1);
      if (campos[i].data) continue;
      // Nines go after the valid value, so the part that survives the cut still passes the
      // writer's checks: "S" becomes "S9" and is cut to "S". For "1500,00" and a maximum of 21, 15
      // nines make 22 characters. A sample longer than maximo + 1 would make this unsigned
      // subtraction wrap around.
      argumentos[i] = valido + std::string(campos[i].maximo + 1 - valido.size(), '9');
      normalizados[i] = argumentos[i].substr(0, campos[i].maximo) + "|";
    }
    // Conversion to UTF-8 comes last, after the lengths were counted with one byte per character.
    // An accented letter takes two bytes in UTF-8 and would upset the count.
    chamadas.push_back({base.codigo, em_utf8(argumentos),
                        fiscarel::cp1252_para_utf8(linha_de(base.codigo, normalizados)), true});
  }
  return chamadas;
}

std::vector<Chamada_Bloco> amostras() {
  std::vector<Chamada_Bloco> lista;
  // Pointers let the loop walk the three tables without copying them.
  for (const auto *validas : {&validas_t, &validas_u, &validas_w})
    for (const auto &chamada : *validas)
      lista.push_back(
          {chamada.codigo, em_utf8(chamada.campos), fiscarel::cp1252_para_utf8(chamada.linha)});
  return lista;
}

// Blocks T and U: the writers with checks, every check failing, first.
Diagnosticos_Bloco diagnosticos(const std::string &bloco, std::vector<Chamada_Bloco> recusas,
                                const std::vector<Chamada> &validas) {
  // The golden file records the calls in this order, refusals before cut fields, so changing the
  // order of either group changes the expected erro.txt.
  for (auto &chamada : excede_todos(validas))
    recusas.push_back(std::move(chamada));
  return {bloco, recusas};
}

// Field numbers count from 1, as in the messages and layouts: {3, "X"} replaces campos[2]. The
// parameter is a copy, so the shared sample stays intact, and at() throws for a number outside the
// list.
std::vector<std::string> trocados(std::vector<std::string> campos,
                                  const std::vector<std::pair<std::size_t, std::string>> &trocas) {
  for (const auto &[campo, valor] : trocas)
    campos.at(campo - 1) = valor;
  return em_utf8(campos);
}

INSTANTIATE_TEST_SUITE_P(BlocosTUW, EscritorAceitaAmostra, ::testing::ValuesIn(amostras()),
                         nome_do_caso);

// U030 fails for a different reason in each field: "1/2/2016" leaves six digits, "31022016" has
// eight but names no real day, and "a01" is in lower case. Block W passes no refusals; the one for
// a second W100 is tested separately below.
INSTANTIATE_TEST_SUITE_P(
    BlocosTUW, BlocoGravaDiagnosticos,
    ::testing::Values(
        // Neither date reads: a nonexistent day, and digits without separators.
        diagnosticos("T", {{"T030", {"31/02/2016", "01092015", "A00"}}}, validas_t),
        diagnosticos("U",
                     {{"U030", {"1/2/2016", "31022016", "a01"}},
                      {"U100", trocados(validas_u[1].campos, {{3, "X"}, {8, ""}, {12, "Z"}})},
                      {"U150", trocados(validas_u[2].campos, {{3, "s"}, {8, "d"}})}},
                     validas_u),
        diagnosticos("W", {}, validas_w)),
    nome_do_bloco);

// Shared helpers for the three block fixtures. Tests call aceita() for whole tables, or inicia()
// once and then confere() for each case.
class Blocos : public Execucao {
protected:
  // All accepted in one run: their lines in order, each counted, nothing else.
  void aceita(const std::vector<Chamada> &chamadas) {
    inicia();
    std::vector<std::string> esperado;
    std::map<std::string, int> quantas;
    for (const auto &chamada : chamadas) {
      // The table's Windows-1252 fields go straight to escreve() here, without the UTF-8
      // conversion that amostras() applies.
      EXPECT_EQ(escreve(chamada.codigo, chamada.campos), 0) << chamada.linha;
      esperado.push_back(chamada.linha);
      ++quantas[chamada.codigo];
    }
    // Comparing the whole file also proves the order of the lines and that no extra one was
    // written.
    EXPECT_EQ(sped(), linhas(esperado));
    // Even an observation would create this file, so its absence shows that no sample field was
    // cut, including the W300 text of exactly 4000 characters.
    EXPECT_FALSE(existe("erro.txt"));
    for (const auto &[codigo, n] : quantas) {
      // Counts are kept per code because a table may hold a register more than once: T120 must
      // reach 2.
      EXPECT_EQ(info(codigo).Qtd_OK, n) << codigo;
      EXPECT_EQ(info(codigo).Qtd_Erros + info(codigo).Qtd_Obs, 0) << codigo;
    }
    EXPECT_TRUE(mensagens.empty());
  }

  // A call whose outcome is either its line (starting "|") or its last error line.
  void confere(const std::string &codigo, const std::vector<std::string> &campos,
               const std::string &esperado) {
    SCOPED_TRACE(codigo + " " + esperado);
    // The first character chooses the branch, so esperado must not be empty. An expected line is
    // compared without cp() and has to be plain ASCII; an expected error is converted first.
    if (esperado.front() == '|') {
      // ASSERT stops here when the call fails, since the last line of the output would then belong
      // to an earlier case.
      ASSERT_EQ(escreve(codigo, campos), 0);
      EXPECT_EQ(linhas_de(sped()).back(), esperado);
    } else {
      ASSERT_EQ(escreve(codigo, campos), -1);
      // Looks at the last error line alone, so a case should fail a single check, or be written
      // for the last one that fails.
      EXPECT_EQ(linhas_de(erro()).back(), "\t  " + cp(esperado));
    }
  }
};

// Empty subclasses give each block its own test suite name, which allows names such as
// AceitaChamadasValidas to be repeated.
class BlocoT : public Blocos {};
class BlocoU : public Blocos {};
class BlocoW : public Blocos {};

} // namespace

TEST_F(BlocoT, AceitaChamadasValidas) { aceita(validas_t); }

TEST_F(BlocoT, Registro030AceitaSoTrimestresEDatasReais) {
  inicia();
  // Quarters T01 to T04 pass, in upper case only, and " T03" passes once its leading blank is
  // gone. A date that cannot be converted becomes empty, so its message ends in ":: |" whatever
  // was typed: 29/02/2015 and an empty argument give the same text.
  struct Caso {
    const char *inicio, *fim, *periodo, *esperado;
  } casos[] = {
      {"01/04/2016", "30/06/2016", "T02", "|T030|01042016|30062016|T02|"},
      {"01/07/2016", "30/09/2016", " T03", "|T030|01072016|30092016|T03|"},
      {"29/02/2016", "31/12/2016", "T04", "|T030|29022016|31122016|T04|"},
      // The start date is not compared with the end date.
      {"31/12/2016", "01/01/2016", "T01", "|T030|31122016|01012016|T01|"},
      {"01/01/2016", "31/03/2016", "A00", "-3  Período de Apuração Inválida :: A00|"},
      {"01/01/2016", "31/03/2016", "t01", "-3  Período de Apuração Inválida :: t01|"},
      {"01/01/2016", "31/03/2016", "T05", "-3  Período de Apuração Inválida :: T05|"},
      {"01/01/2016", "31/03/2016", "T0", "-3  Período de Apuração Inválida :: T0|"},
      {"01/01/2016", "31/03/2016", "", "-3  Período de Apuração Inválida :: |"},
      {"29/02/2015", "31/03/2015", "T01", "-1   Data Inicial Inválida (DDMMAAAA) :: |"},
      {"", "31/03/2015", "T01", "-1   Data Inicial Inválida (DDMMAAAA) :: |"},
      {"01/01/2016", "32/03/2016", "T01", "-2   Data Final Inválida (DDMMAAAA) :: |"},
  };
  for (const auto &caso : casos)
    confere("T030", {caso.inicio, caso.fim, caso.periodo}, caso.esperado);
}

TEST_F(BlocoU, AceitaChamadasValidas) { aceita(validas_u); }

TEST_F(BlocoU, Registro030NaoConverteDatas) {
  inicia();
  // Punctuation is dropped and the remaining digits are checked, so the message repeats them:
  // "1/2/2016" is reported as 122016, where T030 would show nothing. "29022015" has the right
  // length but fails as a date. Monthly codes A00 to A12 are valid here besides the quarters, but
  // A13 and A1 are not.
  struct Caso {
    const char *inicio, *fim, *periodo, *esperado;
  } casos[] = {
      {"10/11/2016", "10112016", "A12", "|U030|10112016|10112016|A12|"},
      {"01.01.2016", "31-12-2016", "T04", "|U030|01012016|31122016|T04|"},
      {"01012016", "31012016", "A00", "|U030|01012016|31012016|A00|"},
      {"1/2/2016", "10112016", "A01", "-1   Data Inicial Inválida (DDMMAAAA) :: 122016|"},
      {"29022015", "10112016", "A01", "-1   Data Inicial Inválida (DDMMAAAA) :: 29022015|"},
      {"10112016", "", "A01", "-2   Data Final Inválida (DDMMAAAA) :: |"},
      {"10112016", "10112016", "a01", "-3  Período de Apuração Inválida :: a01|"},
      {"10112016", "10112016", "A1", "-3  Período de Apuração Inválida :: A1|"},
      {"10112016", "10112016", "A13", "-3  Período de Apuração Inválida :: A13|"},
  };
  for (const auto &caso : casos)
    confere("U030", {caso.inicio, caso.fim, caso.periodo}, caso.esperado);
}

TEST_F(BlocoU, IndicadoresDeContaSaoMaiusculos) {
  inicia();
  struct Caso {
    const char *codigo;
    // Counted from 1; the loop subtracts one to index the vector.
    std::size_t campo;
    const char *valor, *esperado;
  } casos[] = {
      {"U100", 3, "A", "|U100|1.01|Ativo Circulante|A|2|01|1|1000,00|D|500,00|200,00|1300,00|C|"},
      {"U100", 8, "C", "|U100|1.01|Ativo Circulante|S|2|01|1|1000,00|C|500,00|200,00|1300,00|C|"},
      {"U100", 12, "D", "|U100|1.01|Ativo Circulante|S|2|01|1|1000,00|D|500,00|200,00|1300,00|D|"},
      {"U150", 3, "S", "|U150|3.01|Receitas|S|3|03|3|2000,00|C|"},
      {"U150", 8, "D", "|U150|3.01|Receitas|A|3|03|3|2000,00|D|"},
      {"U100", 3, "a", "-1  Indicador do Tipo de Conta Inválida:: a|"},
      {"U100", 8, "d", "-2   Indicador da Situação do Saldo Inicial Inválida:: d|"},
      {"U100", 12, "c", "-3   Indicador da Situação do Saldo Final Inválida:: c|"},
      {"U150", 3, " ", "-1  Indicador do Tipo de Conta Inválida:: |"},
      {"U150", 8, "c", "-2  Indicador do Sinal do Saldo Final Inválida:: c|"},
      {"U150", 8, "", "-2  Indicador do Sinal do Saldo Final Inválida:: |"},
      {"U100", 3, "", "-1  Indicador do Tipo de Conta Inválida:: |"},
  };
  for (const auto &caso : casos) {
    // The std::string makes the comparison one of contents; two const char pointers would compare
    // addresses. auto copies the fields, so each case changes a fresh sample.
    auto campos = (caso.codigo == std::string("U100") ? validas_u[1] : validas_u[2]).campos;
    campos[caso.campo - 1] = caso.valor;
    confere(caso.codigo, campos, caso.esperado);
  }
}

TEST_F(BlocoW, AceitaChamadasValidas) { aceita(validas_w); }

TEST_F(BlocoW, SoW100EUnicoNaExecucao) {
  inicia();
  // The first call must succeed for the second to be refused as a repeat.
  const auto &w100 = validas_w[0];
  EXPECT_EQ(escreve("W100", w100.campos), 0);
  auto segunda = w100.campos;
  // The two changed values tell the calls apart in the trace. The date also replaces the sample's
  // unreadable 31/02/2016, so the expected trace holds 01012016 in place of an empty field.
  segunda[0] = "Outro";
  segunda[10] = "01/01/2016";
  EXPECT_EQ(escreve("W100", segunda), -1);
  // Holds just the first W100 line: the refused call must add nothing to the output.
  std::vector<std::string> esperado = {w100.linha};
  for (const auto *codigo : {"W200", "W250", "W300"}) {
    // The result is dereferenced without a test against end(), so validas_w must contain a sample
    // of each register named in the loop.
    const auto &chamada = *std::find_if(validas_w.begin(), validas_w.end(),
                                        [&](const Chamada &c) { return c.codigo == codigo; });
    for (int vez = 0; vez < 3; ++vez) {
      EXPECT_EQ(escreve(codigo, chamada.campos), 0) << codigo;
      esperado.push_back(chamada.linha);
    }
    EXPECT_EQ(info(codigo).Qtd_OK, 3);
  }
  EXPECT_EQ(sped(), linhas(esperado));
  // The refused call still gets its full field trace before the error. Equality with the whole
  // file shows that the nine repeated calls of the other registers left nothing in it.
  EXPECT_EQ(erro(),
            com_erros(rastro("W100", segunda,
                             "|W100|Outro|S|Controladora|BR|11222333000181|1|2|Substituta|US||"
                             "01012016|31122016|BRL|PT|"),
                      {"-1   Só deve haver 1(um) RegistroW100 no arquivo do SPEDECF :: Função "
                       "RegistroW100 chamada mais de 1(uma) vez"}));
  // The refusal counts as an error and leaves the count of accepted lines at 1.
  EXPECT_EQ(info("W100").Qtd_OK, 1);
  EXPECT_EQ(info("W100").Qtd_Erros, 1);
}
