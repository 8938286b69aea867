// Writers of blocks L, M, N, P and Q: every writer's accepted line and the
// golden erro.txt of each block (apoio_blocos.h: the calls with every check
// failing, then the over-long fields of the writers without checks), and the
// edge cases.
#include <set>

#include "classico/apoio_blocos.h"
#include "classico/tabela_registros.h"
#include "texto1252.h"

using namespace teste;

namespace {

// One argument: as passed and as its normaliser leaves it.
struct Valor {
  std::string argumento, normalizado;
  // For a value the normaliser leaves alone: "Caixa" becomes "Caixa" and "Caixa|".
  Valor(std::string texto) : argumento(texto), normalizado(texto + "|") {}
  // The second text must already carry its "|", because diagnosticos() joins these values without
  // adding any separator.
  Valor(std::string texto, std::string normal)
      : argumento(std::move(texto)), normalizado(std::move(normal)) {}
};

// An unreadable or empty date: normalised to "|".
Valor data_vazia(std::string texto) { return Valor(std::move(texto), "|"); }

// Keeps only what is passed to the writer, in field order; the normalised halves serve to build
// the expected line.
std::vector<std::string> argumentos(const std::vector<Valor> &valores) {
  std::vector<std::string> lista;
  for (const auto &valor : valores)
    lista.push_back(valor.argumento);
  return lista;
}

struct Aceito {
  const char *codigo;
  // Held in Windows-1252, hence the cp() around accented texts in the tables. confere_aceitos()
  // passes these fields on as they are, whereas amostras() has to turn them back into UTF-8.
  std::vector<std::string> campos;
  std::string linha; // UTF-8
};

// A diagnostics call: what it leaves in erro.txt is the block's golden file.
struct Diagnostico {
  const char *codigo;
  // The normalised halves are read only for the rows of `excessos`. In `rejeitados` they merely
  // document what the trace shows, since a rejected call has no expected line.
  std::vector<Valor> valores;
};

// The parentheses matter: with braces the two values would be taken as a list of characters rather
// than a count and a character.
std::string repete(std::size_t vezes, char c) { return std::string(vezes, c); }

// One call with valid arguments per writer.
const std::vector<Aceito> aceitos = {
    {"L030", {"01/01/2015", "31/12/2015", "A00"}, "|L030|01012015|31122015|A00|"},
    {"L100",
     {"1.01", "Caixa", "S", "2", "01", "1", "1.000,00", "D", "200,50", "100", "1.100,50", "C"},
     "|L100|1.01|Caixa|S|2|01|1|1000,00|D|200,50|100|1100,50|C|"},
    {"L200", {"7"}, "|L200|7|"},
    {"L210", {"3.01.01", "Custo", "500,00"}, "|L210|3.01.01|Custo|500,00|"},
    {"L300",
     {"3.01", "Receita", "A", "3", "04", "3", "1500,00", "C"},
     "|L300|3.01|Receita|A|3|04|3|1500,00|C|"},
    {"M010",
     {"CTA1", cp("Prejuízo fiscal"), "31/12/2014", "1", "I", "1000", "D", "11.222.333/0001-81"},
     "|M010|CTA1|Prejuízo fiscal|31122014|1|I|1000|D|11222333000181|"},
    {"M030", {"01/01/2015", "31/03/2015", "T01"}, "|M030|01012015|31032015|T01|"},
    {"M300",
     {"93.01", cp("Adição"), "A", "1", "100,00", cp("Despesa indedutível")},
     "|M300|93.01|Adição|A|1|100,00|Despesa indedutível|"},
    {"M305", {"CTA1", "100,00", "C"}, "|M305|CTA1|100,00|C|"},
    {"M310", {"1.01.01", "CC1", "100,00", "D"}, "|M310|1.01.01|CC1|100,00|D|"},
    {"M312", {"123"}, "|M312|123|"},
    {"M315", {"1", "0001234-56.2015"}, "|M315|1|0001234-56.2015|"},
    {"M350",
     {"93.02", cp("Exclusão"), "E", "2", "50", "Receita"},
     "|M350|93.02|Exclusão|E|2|50|Receita|"},
    {"M355", {"CTA2", "50", "D"}, "|M355|CTA2|50|D|"},
    {"M360", {"1.01.02", "", "50", "C"}, "|M360|1.01.02||50|C|"},
    {"M362", {"456"}, "|M362|456|"},
    {"M365", {"2", "123"}, "|M365|2|123|"},
    {"M410", {"CTA1", "C", "10", "DB", "CTA2", "Baixa", "S"}, "|M410|CTA1|C|10|DB|CTA2|Baixa|S|"},
    {"M415", {"2", "99"}, "|M415|2|99|"},
    {"M500",
     {"CTA1", "I", "1000", "D", "10", "C", "0", "D", "990", "D"},
     "|M500|CTA1|I|1000|D|10|C|0|D|990|D|"},
    {"N030", {"01/12/2015", "31/12/2015", "A12"}, "|N030|01122015|31122015|A12|"},
    {"N500", {"1", "Lucro", "100"}, "|N500|1|Lucro|100|"},
    {"N600", {"2", "Base", "200"}, "|N600|2|Base|200|"},
    {"N610", {"3", cp("Adições"), "300"}, "|N610|3|Adições|300|"},
    {"N615", {"1000", "3", "30", "3", "30", "60"}, "|N615|1000|3|30|3|30|60|"},
    {"N620", {"4", "Estimativa", "400"}, "|N620|4|Estimativa|400|"},
    {"N630", {"5", "Imposto", "500"}, "|N630|5|Imposto|500|"},
    {"N650", {"6", "Base CSLL", "600"}, "|N650|6|Base CSLL|600|"},
    {"N660", {"7", "Estimativa CSLL", "700"}, "|N660|7|Estimativa CSLL|700|"},
    {"N670", {"8", "CSLL", "800"}, "|N670|8|CSLL|800|"},
    {"P030", {"01/01/2015", "31/03/2015", "T01"}, "|P030|01012015|31032015|T01|"},
    {"P100",
     {"1.01", "Caixa", "A", "3", "01", "1", "100", "D", "50", "20", "130", "D"},
     "|P100|1.01|Caixa|A|3|01|1|100|D|50|20|130|D|"},
    {"P130", {"1", "Receita", "10"}, "|P130|1|Receita|10|"},
    {"P150",
     {"3.01", "Receita", "S", "2", "04", "3", "10", "C"},
     "|P150|3.01|Receita|S|2|04|3|10|C|"},
    {"P200", {"2", "Lucro presumido", "20"}, "|P200|2|Lucro presumido|20|"},
    {"P230", {"3", "Isento", "30"}, "|P230|3|Isento|30|"},
    {"P300", {"4", "IRPJ", "40"}, "|P300|4|IRPJ|40|"},
    {"P400", {"5", "Base CSLL", "50"}, "|P400|5|Base CSLL|50|"},
    {"P500", {"6", "CSLL", "60"}, "|P500|6|CSLL|60|"},
    {"Q100",
     {"15/03/2015", "NF 123", "Venda", "100,00", "0", "100,00"},
     "|Q100|15032015|NF 123|Venda|100,00|0|100,00|"},
};

// One call per writer with checks, with every check that can fail failing.
const std::vector<Diagnostico> rejeitados = {
    {"L030", {data_vazia("32/01/2015"), data_vazia("31122015"), Valor("A13")}},
    // Only the type is checked: nature and both D/C indicators pass as "Z".
    {"L100",
     {Valor("1"), Valor("Conta"), Valor("X"), Valor("1"), Valor("ZZ"), Valor(""), Valor("0"),
      Valor("Z"), Valor("0"), Valor("0"), Valor("0"), Valor("Z")}},
    {"L200", {Valor("8")}},
    {"L300",
     {Valor("3.01"), Valor("Receita"), Valor("s"), Valor("3"), Valor("4"), Valor(""), Valor("10"),
      Valor("X")}},
    // The creation date cannot fail: a converted date is always valid, an
    // unreadable one is emptied, and an empty one is not checked.
    {"M010",
     {Valor("CTA1"), Valor("Conta"), data_vazia("01/13/2014"), Valor("1"), Valor("A"), Valor("0"),
      Valor("x"), Valor("abc", "|")}},
    {"M030", {data_vazia(""), data_vazia("2015-01-01"), Valor("")}},
    {"M300", {Valor("93.01"), Valor("Item"), Valor("X"), Valor("X", "|"), Valor("1"), Valor("")}},
    {"M305", {Valor("CTA1"), Valor("1"), Valor("X")}},
    {"M310", {Valor("1.01"), Valor(""), Valor("1"), Valor("c")}},
    {"M350", {Valor("93.02"), Valor("Item"), Valor("a"), Valor("5"), Valor("1"), Valor("")}},
    {"M355", {Valor("CTA2"), Valor("1"), Valor("")}},
    {"M360", {Valor("1.02"), Valor(""), Valor("1"), Valor("X")}},
    {"M410",
     {Valor("CTA1"), Valor("X"), Valor("10"), Valor("cr"), Valor(""), Valor(""), Valor("")}},
    {"M415", {Valor("3"), Valor("99")}},
    {"M500",
     {Valor("CTA1"), Valor("X"), Valor("1"), Valor("A"), Valor("1"), Valor("B"), Valor("1"),
      Valor("E"), Valor("1"), Valor("F")}},
    {"N030", {data_vazia("31/02/2015"), data_vazia(""), Valor("A13")}},
    {"P030", {data_vazia("01012015"), data_vazia("31/04/2015"), Valor("A01")}},
    {"P100",
     {Valor("1.01"), Valor("Caixa"), Valor("X"), Valor("3"), Valor("01"), Valor(""), Valor("1"),
      Valor("d"), Valor("0"), Valor("0"), Valor("1"), Valor("c")}},
    {"P150",
     {Valor("3.01"), Valor("Receita"), Valor("X"), Valor("2"), Valor("03"), Valor(""), Valor("1"),
      Valor("Z")}},
    {"Q100", {data_vazia("01092015"), Valor("1"), Valor(""), Valor("1"), Valor("0"), Valor("1")}},
};

// One character above the 255 that the code and description fields keep. These strings must stay
// above `excessos`: globals of one source file are initialised from top to bottom, and the table
// copies them while it is being built.
const std::string codigo_256 = repete(256, 'c'), descricao_256 = repete(256, 'd');
// Amounts keep 21 characters, so this one loses a single digit.
const std::string valor_22 = repete(22, '9');

// One over-long field per writer without checks: cut, observed, still written.
const std::vector<Diagnostico> excessos = {
    {"L210", {Valor("3.01"), Valor("Custo"), Valor(valor_22, repete(21, '9') + "|")}},
    {"M312", {Valor(repete(60, '7'), repete(50, '7') + "|")}},
    {"M315", {Valor("1"), Valor(repete(21, '5'), repete(20, '5') + "|")}},
    {"M362", {Valor(repete(51, '8'), repete(50, '8') + "|")}},
    {"M365", {Valor("12", "1|"), Valor("123")}},
    {"N500", {Valor(codigo_256, repete(255, 'c') + "|"), Valor("Lucro"), Valor("1")}},
    {"N600", {Valor("1"), Valor(descricao_256, repete(255, 'd') + "|"), Valor("1")}},
    {"N610", {Valor("1"), Valor("Item"), Valor(valor_22, repete(21, '9') + "|")}},
    {"N615",
     {Valor("1"), Valor("123456789", "12345678|"), Valor("1"), Valor("1"), Valor("1"), Valor("1")}},
    {"N620", {Valor(codigo_256, repete(255, 'c') + "|"), Valor("Item"), Valor("1")}},
    {"N630", {Valor("1"), Valor(descricao_256, repete(255, 'd') + "|"), Valor("1")}},
    {"N650", {Valor("1"), Valor("Item"), Valor(valor_22, repete(21, '9') + "|")}},
    {"N660", {Valor(codigo_256, repete(255, 'c') + "|"), Valor("Item"), Valor("1")}},
    {"N670", {Valor("1"), Valor(descricao_256, repete(255, 'd') + "|"), Valor("1")}},
    {"P130", {Valor("1"), Valor("Item"), Valor(valor_22, repete(21, '9') + "|")}},
    {"P200", {Valor(codigo_256, repete(255, 'c') + "|"), Valor("Item"), Valor("1")}},
    {"P230", {Valor("1"), Valor(descricao_256, repete(255, 'd') + "|"), Valor("1")}},
    {"P300", {Valor("1"), Valor("Item"), Valor(valor_22, repete(21, '9') + "|")}},
    {"P400", {Valor(codigo_256, repete(255, 'c') + "|"), Valor("Item"), Valor("1")}},
    {"P500", {Valor("1"), Valor(descricao_256, repete(255, 'd') + "|"), Valor("1")}},
};

// Edge cases that are written.
const std::vector<Aceito> bordas_aceitas = {
    {"L100",
     {"1", "Conta", "S", "1", "01", "", "0", "Z", "0", "0", "0", "Z"},
     "|L100|1|Conta|S|1|01||0|Z|0|0|0|Z|"},
    {"L200", {"1"}, "|L200|1|"},
    {"L200", {"4"}, "|L200|4|"},
    {"L300", {"1", "Conta", "S", "1", "04", "", "0", "D"}, "|L300|1|Conta|S|1|04||0|D|"},
    // The creation date: empty, unreadable or blank leave the field empty.
    {"M010", {"C", "D", "", "1", "C", "0", "C", ""}, "|M010|C|D||1|C|0|C||"},
    {"M010", {"C", "D", "01092015", "1", "C", "0", "C", ""}, "|M010|C|D||1|C|0|C||"},
    {"M010", {"C", "D", "31/02/2015", "1", "C", "0", "C", ""}, "|M010|C|D||1|C|0|C||"},
    {"M010", {"C", "D", "   ", "1", "C", "0", "C", ""}, "|M010|C|D||1|C|0|C||"},
    {"M010", {"C", "D", "29/02/2016", "1", "C", "0", "C", "x"}, "|M010|C|D|29022016|1|C|0|C||"},
    {"M300", {"1", "Lucro", "L", "4", "0", ""}, "|M300|1|Lucro|L|4|0||"},
    {"M300", {"1", cp("Prejuízo"), "P", " 3 ", "0", ""}, "|M300|1|Prejuízo|P|3|0||"},
    {"M305", {"C", "1", "D"}, "|M305|C|1|D|"},
    {"M350", {"1", "Lucro", "L", "4", "0", ""}, "|M350|1|Lucro|L|4|0||"},
    {"M355", {"C", "1", "C"}, "|M355|C|1|C|"},
    {"M410", {"C", "I", "1", "CRX", "", "", "N"}, "|M410|C|I|1|CRX|||N|"},
    {"M410", {"C", "I", "1", "PF", "", "", "N"}, "|M410|C|I|1|PF|||N|"},
    {"M410", {"C", "C", "1", "BC", "", "", "S"}, "|M410|C|C|1|BC|||S|"},
    {"M315", {"3", "1"}, "|M315|3|1|"},
    {"M365", {"3", "1"}, "|M365|3|1|"},
    {"M415", {"1", ""}, "|M415|1||"},
    {"N030", {"01/01/2015", "31/12/2015", "T04"}, "|N030|01012015|31122015|T04|"},
    {"N030", {"01/01/2015", "31/01/2015", "A01"}, "|N030|01012015|31012015|A01|"},
    {"N615", {"0", "6.5%", "0", "", "0", "0"}, "|N615|0|65|0||0|0|"},
    {"N600", {"", "", ""}, "|N600||||"},
    {"P030", {"01/01/2015", "31/12/2015", "A00"}, "|P030|01012015|31122015|A00|"},
    {"P030", {"01/04/2015", "30/06/2015", "T02"}, "|P030|01042015|30062015|T02|"},
    {"P030", {"01/07/2015", "30/09/2015", "T03"}, "|P030|01072015|30092015|T03|"},
    {"P030", {"01/10/2015", "31/12/2015", "T04"}, "|P030|01102015|31122015|T04|"},
    {"P100",
     {"1", "Conta", "A", "1", "", "", "0", "D", "0", "0", "0", "D"},
     "|P100|1|Conta|A|1|||0|D|0|0|0|D|"},
    {"Q100", {"29/02/2016", "", "", "", "", ""}, "|Q100|29022016||||||"},
};

// Edge cases rejected with one error line.
struct Rejeicao {
  const char *codigo;
  // The other fields are chosen to pass, so that one check alone fails. confere_rejeicoes() relies
  // on this, as it expects a single error line.
  std::vector<std::string> campos;
  // Compared byte for byte after cp(), including the blanks after the number and around "::",
  // which differ between writers. The value at the end is the normalised one: the "X" in the
  // numeric field of M300 is emptied, so that message ends in ":: |".
  const char *erro; // UTF-8
};

// Some limits depend on the writer: P030 refuses the monthly periods A01 and A12 that N030
// accepts, and L300 wants the nature as "04", not "4". Indicators are case-sensitive, so "cr" and
// "d" fail.
const std::vector<Rejeicao> bordas_rejeitadas = {
    {"L030", {"01/01/2015", "31/12/2015", "T05"}, "-3  Período de Apuração Inválida:: T05|"},
    {"L100",
     {"1", "Conta", "", "1", "01", "", "0", "D", "0", "0", "0", "D"},
     "-1  Indicador do Tipo de Conta Inválida:: |"},
    {"L200", {"0"}, "-1  Método de Avaliação do Estoque Final Inválida:: 0|"},
    {"L200", {"8"}, "-1  Método de Avaliação do Estoque Final Inválida:: 8|"},
    {"L300", {"1", "C", "S", "1", "03", "", "0", "D"}, "-2  Natureza da Conta Inválida:: 03|"},
    {"L300", {"1", "C", "S", "1", "4", "", "0", "D"}, "-2  Natureza da Conta Inválida:: 4|"},
    {"M010",
     {"C", "D", "", "1", "A", "0", "C", ""},
     "-1  Indicador de Tributo da Adição/Exclusão Inválida:: A|"},
    {"M030", {"01/01/2015", "31/12/2015", "A13"}, "-3  Período de Apuração Inválida :: A13|"},
    {"M300",
     {"1", "L", "L", "5", "0", ""},
     "-2   Indicador de Relacionamento do Lançamento da Parte A Inválida:: 5|"},
    {"M300",
     {"1", "L", "L", "X", "0", ""},
     "-2   Indicador de Relacionamento do Lançamento da Parte A Inválida:: |"},
    {"M305", {"C", "1", "X"}, "-1   Indicador do Valor Total dos Lançamentos Inválida:: X|"},
    {"M410", {"C", "I", "1", "cr", "", "", "N"}, "-2  Indicador do Lançamento Inválido: cr|"},
    {"M410", {"C", "I", "1", "C", "", "", "N"}, "-2  Indicador do Lançamento Inválido: C|"},
    {"M415", {"3", ""}, "-1  Tipo do Processo Inválida:: 3|"},
    {"N030", {"01/01/2015", "31/12/2015", "A13"}, "-3  Período de Apuração Inválida :: A13|"},
    {"P030", {"01/01/2015", "31/01/2015", "A01"}, "-3  Período de Apuração Inválida :: A01|"},
    {"P030", {"01/12/2015", "31/12/2015", "A12"}, "-3  Período de Apuração Inválida :: A12|"},
    {"P100",
     {"1", "Conta", "A", "1", "", "", "0", "d", "0", "0", "0", "D"},
     "-2   Indicador da Situação do Saldo Inicial Inválida:: d|"},
    {"P150", {"1", "C", "S", "1", "4", "", "0", "C"}, "-2  Natureza da conta Inválida:: 4|"},
    {"Q100",
     {"01092015", "", "", "", "", ""},
     "-1   Data da entrada ou da saída dos recursos Inválida(DDMMAAAA) :: |"},
    {"Q100",
     {"31/02/2015", "", "", "", "", ""},
     "-1   Data da entrada ou da saída dos recursos Inválida(DDMMAAAA) :: |"},
};

// The block is the first letter of the code, which lets one table serve the tests of all five
// blocks.
bool do_bloco(const char *codigo, char bloco) { return codigo[0] == bloco; }

// Returns a reference into the live table, so the counters show their state at the moment they are
// read. The code must be one that Indice_Registro knows, because its result is used directly as an
// index.
const fiscarel::classico::Registro_Info &contadores(std::string_view codigo) {
  return fiscarel::classico::Tabela_Registros[fiscarel::classico::Indice_Registro(codigo)];
}

// Both checks start their own run and walk a whole table, picking the rows of one block by letter.
class Blocos : public Execucao {
protected:
  // Each accepted call adds exactly its line, and nothing goes to erro.txt.
  void confere_aceitos(const std::vector<Aceito> &casos, char bloco) {
    inicia();
    // Grows with each call and holds the complete text expected so far, not just the newest line.
    std::vector<std::string> esperadas;
    for (const auto &caso : casos) {
      if (!do_bloco(caso.codigo, bloco)) continue;
      // The fields go in without conversion because the table already holds them in Windows-1252.
      EXPECT_EQ(escreve(caso.codigo, caso.campos), 0) << caso.codigo;
      esperadas.push_back(cp(caso.linha));
      // The whole file is compared after every call, so the first failure names the writer that
      // broke it. A wrong line stays in the file, so later calls of the same run then fail too.
      EXPECT_EQ(sped(), linhas(esperadas)) << caso.codigo;
    }
    // Without this, a block letter that matches no row would pass with nothing tested.
    EXPECT_FALSE(esperadas.empty());
    EXPECT_FALSE(existe("erro.txt"));
  }

  // Each rejected call's block ends with its single error line.
  void confere_rejeicoes(char bloco) {
    inicia();
    // Counts the rows that were really used; the check after the loop fails if the letter matched
    // none.
    int chamadas = 0;
    for (const auto &caso : bordas_rejeitadas) {
      if (!do_bloco(caso.codigo, bloco)) continue;
      ++chamadas;
      EXPECT_EQ(escreve(caso.codigo, caso.campos), -1) << caso.codigo << " " << caso.erro;
      // The blank line and the heading are part of the expected ending. If a second check failed
      // as well, another error line would stand between the heading and the end, and the
      // comparison would fail.
      const auto fim = linhas({"", cp("\tErro(s) do Registro:"), "\t  " + cp(caso.erro)});
      // erro.txt collects the blocks of all calls in this run, so only its end belongs to the
      // latest one.
      const auto texto = erro();
      // The size is tested first because the subtraction is unsigned: with a text shorter than the
      // ending it would wrap to a huge position, and compare() would throw.
      EXPECT_TRUE(texto.size() >= fim.size() &&
                  texto.compare(texto.size() - fim.size(), fim.size(), fim) == 0)
          << caso.codigo << " " << caso.erro;
    }
    EXPECT_GT(chamadas, 0);
    // No call was accepted, so the output file must not even have been created.
    EXPECT_FALSE(existe("SPEDECF.txt"));
  }
};

// Empty classes, one per block, so that each block reports under its own suite name.
class BlocoL : public Blocos {};
class BlocoM : public Blocos {};
class BlocoN : public Blocos {};
class BlocoP : public Blocos {};
class BlocoQ : public Blocos {};

// The same two tests repeat for every block, and only the letter differs. It must match the class,
// as nothing ties the two together.
TEST_F(BlocoL, CasosDeBordaAceitos) { confere_aceitos(bordas_aceitas, 'L'); }
TEST_F(BlocoL, CasosDeBordaRejeitados) { confere_rejeicoes('L'); }

TEST_F(BlocoM, CasosDeBordaAceitos) { confere_aceitos(bordas_aceitas, 'M'); }
TEST_F(BlocoM, CasosDeBordaRejeitados) { confere_rejeicoes('M'); }

// Among the rows this runs, the percentage "6.5%" in N615 is reduced to its digits and written as
// "65", and an N600 call with three empty fields is accepted.
TEST_F(BlocoN, CasosDeBordaAceitos) { confere_aceitos(bordas_aceitas, 'N'); }
TEST_F(BlocoN, CasosDeBordaRejeitados) { confere_rejeicoes('N'); }

TEST_F(BlocoP, CasosDeBordaAceitos) { confere_aceitos(bordas_aceitas, 'P'); }
TEST_F(BlocoP, CasosDeBordaRejeitados) { confere_rejeicoes('P'); }

// Q100 has a single accepted edge case, in which only the date is filled, and two rejections, both
// for an unreadable date. The date is mandatory here, unlike the creation date of M010.
TEST_F(BlocoQ, CasosDeBordaAceitos) { confere_aceitos(bordas_aceitas, 'Q'); }
TEST_F(BlocoQ, CasosDeBordaRejeitados) { confere_rejeicoes('Q'); }

// The harness takes UTF-8 fields; these tables hold them in Windows-1252.
std::vector<Chamada_Bloco> amostras() {
  std::vector<Chamada_Bloco> lista;
  for (const auto &caso : aceitos) {
    // A fresh list per row, as the shared table stays in Windows-1252 for the other checks.
    std::vector<std::string> campos;
    for (const auto &campo : caso.campos)
      campos.push_back(fiscarel::cp1252_para_utf8(campo));
    // The expected line is already UTF-8 in the table and needs no conversion.
    lista.push_back({caso.codigo, campos, caso.linha});
  }
  return lista;
}

// Each row of `aceitos` becomes a test case of its own, with its name taken from nome_do_caso.
INSTANTIATE_TEST_SUITE_P(BlocosLMNPQ, EscritorAceitaAmostra, ::testing::ValuesIn(amostras()),
                         nome_do_caso);

// Collects one block's calls: first the rejected ones, then those with an over-long field, each
// group in table order. Moving a row within its block changes the order in which the harness
// receives the calls.
Diagnosticos_Bloco diagnosticos(char bloco) {
  Diagnosticos_Bloco escolhidos{std::string(1, bloco), {}};
  // Only code and arguments are given here; the expected line and the observation flag keep their
  // defaults, as these calls are rejected.
  for (const auto &caso : rejeitados)
    if (do_bloco(caso.codigo, bloco))
      escolhidos.chamadas.push_back({caso.codigo, argumentos(caso.valores)});
  for (const auto &caso : excessos) {
    if (!do_bloco(caso.codigo, bloco)) continue;
    // Builds the expected line from the normalised values, each of which brings its own "|". For
    // M365 that is "|M365|" + "1|" + "123|", so the argument "12" shows up as "1".
    std::string linha = "|" + std::string(caso.codigo) + "|";
    for (const auto &valor : caso.valores)
      linha += valor.normalizado;
    // The final true announces an observation: the call is written, but the cut field is reported.
    escolhidos.chamadas.push_back({caso.codigo, argumentos(caso.valores), linha, true});
  }
  return escolhidos;
}

// One case per block, so a failure points to one golden file.
INSTANTIATE_TEST_SUITE_P(BlocosLMNPQ, BlocoGravaDiagnosticos,
                         ::testing::Values(diagnosticos('L'), diagnosticos('M'), diagnosticos('N'),
                                           diagnosticos('P'), diagnosticos('Q')),
                         nome_do_bloco);

// Every writer of these blocks has a sample and exactly one diagnostics call,
// and its golden trace has one line per field.
TEST_F(BlocoL, TabelasCobremTodosOsEscritores) {
  // Gathered from the library's own register list rather than from the tables here, so a writer
  // that is missing from the tables shows up as a failure.
  std::set<std::string> escritores;
  for (int32_t i = 0; i < Info_Quantidade_Registros(); ++i) {
    const std::string codigo = Info_Codigo_Registro(i);
    // Codes that end in 001 or 990 open and close a block, such as L001 and L990. They have no
    // rows in these tables and must be left out.
    const bool abre_ou_fecha = codigo.ends_with("001") || codigo.ends_with("990");
    // find() on the five letters tests whether the code belongs to one of these blocks.
    if (std::string_view("LMNPQ").find(codigo[0]) != std::string_view::npos && !abre_ou_fecha)
      escritores.insert(codigo);
  }
  for (const auto &codigo : escritores) {
    // The trace has one line per description, so the number of arguments must agree with it.
    EXPECT_EQ(aridade(codigo), static_cast<int>(descricoes_de(codigo).size())) << codigo;
    // A generic lambda, because the tables hold different row types that share only the member
    // `codigo`. Comparing it with a std::string compares the characters, not the pointers.
    auto e_do = [&](const auto &lista) {
      for (const auto &caso : lista)
        if (caso.codigo == codigo) return true;
      return false;
    };
    EXPECT_TRUE(e_do(aceitos)) << codigo;
    // On two bool values "not equal" means exclusive or: the code has to be in exactly one of the
    // two tables. Both at once fails, and so does neither.
    EXPECT_NE(e_do(rejeitados), e_do(excessos)) << codigo;
  }
  // Guards the loop above, which would pass on an empty set. The 40 are the 20 writers in
  // `rejeitados` plus the 20 in `excessos`, so a new writer in these blocks means changing this
  // number as well as the tables.
  EXPECT_EQ(escritores.size(), 40u);
}

// The occurrence "1:1" is not enforced by these writers.
TEST_F(BlocoP, OcorrenciaUnicaNaoEImposta) {
  inicia();
  std::vector<std::string> esperadas;
  // Each writer is called twice in a row with the same fields, and both calls must succeed and be
  // written.
  for (const char *codigo : {"P300", "P400", "P500"})
    for (int vez = 0; vez < 2; ++vez) {
      // The second call is the one that matters: it must return 0 just like the first.
      EXPECT_EQ(escreve(codigo, {"1", "Item", "10"}), 0) << codigo;
      esperadas.push_back("|" + std::string(codigo) + "|1|Item|10|");
    }
  // Six lines in call order, each of them twice, show that the repeated line is neither dropped
  // nor merged.
  EXPECT_EQ(sped(), linhas(esperadas));
  // The repetition is counted as well: two accepted P400 calls give 2.
  EXPECT_EQ(contadores("P400").Qtd_OK, 2);
}

} // namespace
