// Blocks C, E, J and K: every writer's accepted line and the golden erro.txt
// of each block (apoio_blocos.h), then the edge cases of each writer. Every
// table below is written in UTF-8 and converted to Windows-1252 at the
// writer's boundary.
#include <array>
#include <map>
#include <stdexcept>

#include "classico/apoio_blocos.h"
#include "classico/tabela_registros.h"

using namespace teste;

namespace {

// The fields whose trace shows the converted date rather than the argument.
const std::map<std::string_view, std::vector<std::size_t>> datas = {
    {"C040", {2, 3}}, {"C050", {1}},    {"C100", {1}}, {"C150", {1, 2}}, {"C350", {1}},
    {"E020", {3, 6}}, {"E030", {1, 2}}, {"J050", {1}}, {"J100", {1}},    {"K030", {1, 2}},
};

// Fields count from 1 here and in the map, so a caller holding a 0-based index must add 1. A code
// that is not in the map, such as C051, has no such field and gives false.
bool data(std::string_view codigo, std::size_t campo) {
  const auto registro = datas.find(codigo);
  return registro != datas.end() && std::find(registro->second.begin(), registro->second.end(),
                                              campo) != registro->second.end();
}

// One writer call and everything it must leave behind.
struct Chamada {
  std::string codigo;
  // One entry per field in the writer's order, empty ones included, because bloco() indexes this
  // list by the position of the field description.
  std::vector<std::string> argumentos;
  // Rejected calls need it as well: bloco() reads the normalised fields back out of it for the
  // trace, while confere() adds it to the expected SPED text only when the call is accepted.
  std::string linha;                         // "|code|" + normalised fields
  // Each text ends with the normalised value and its "|", not with the argument: the C150 start
  // date "01092015" is emptied, so its error ends in ":: |".
  std::vector<std::string> erros = {};       // in check order; none: accepted
  std::vector<std::string> observacoes = {}; // Windows-1252, built by excesso()
};

// The normalised fields of a call, each with its "|".
std::vector<std::string> campos_de(const Chamada &chamada) {
  std::vector<std::string> campos;
  // The start skips "|", the code and the next "|": for "|C150|16092015|31122015|" it is 4 + 2 =
  // 6, and the fields come out as "16092015|" and "31122015|". An empty field still yields "|", so
  // later positions do not shift. The line must end in "|": otherwise find() returns npos, fim + 1
  // wraps to 0 and the loop starts over.
  for (auto inicio = chamada.codigo.size() + 2; inicio < chamada.linha.size();) {
    const auto fim = chamada.linha.find('|', inicio);
    campos.push_back(chamada.linha.substr(inicio, fim - inicio + 1));
    inicio = fim + 1;
  }
  return campos;
}

// The observation of a field cut to its maximum (Windows-1252).
std::string excesso(std::string_view codigo, std::size_t campo, int permitido, int passados) {
  // at() takes the 0-based index of a 1-based field and throws if the writer has no such field.
  // The literal is plain ASCII and the description is used as it comes, so nothing is converted
  // here and bloco() must not convert the result either.
  return descricoes_de(codigo).at(campo - 1) +
         "\tQuantidade de caracteres maior que o permitido - Permitido: " +
         std::to_string(permitido) + "; Passados: " + std::to_string(passados);
}

// What erro.txt receives for one call: heading, trace, errors, observations
// (the observations are already in Windows-1252).
std::string bloco(const Chamada &chamada) {
  const auto descricoes = descricoes_de(chamada.codigo);
  const auto campos = campos_de(chamada);
  // The empty first element puts a blank line before the heading of every block, including the
  // first one in the file.
  std::vector<std::string> texto = {"", " REGISTRO " + chamada.codigo};
  for (std::size_t i = 0; i < descricoes.size(); ++i) {
    // For a date both sides of the arrow come from the normalised field, the left one without its
    // "|": C040 field 2 gives "01092015 -> 01092015|". Any other field shows the raw argument on
    // the left, as in "11.222.333/0001-81 -> 11222333000181|". The index is 0-based and data() is
    // 1-based, hence i + 1.
    const auto recebido = data(chamada.codigo, i + 1) ? campos[i].substr(0, campos[i].size() - 1)
                                                      : chamada.argumentos[i];
    // Only the two values come from the UTF-8 tables and go through cp(); the description is
    // appended unconverted.
    texto.push_back("\t" + descricoes[i] + "\t" + cp(recebido) + " -> " + cp(campos[i]));
  }
  // Each section, with its blank line and heading, appears only when it has entries. An accepted
  // call with a cut field therefore shows observations and no error heading.
  if (!chamada.erros.empty()) {
    texto.insert(texto.end(), {"", "\tErro(s) do Registro:"});
    for (const auto &erro : chamada.erros)
      texto.push_back("\t  " + cp(erro));
  }
  if (!chamada.observacoes.empty()) {
    texto.insert(texto.end(), {"", cp("\tObservação do Registro:")});
    for (const auto &obs : chamada.observacoes)
      texto.push_back("\t  " + obs);
  }
  return linhas(texto);
}

// A call of the table `validas` with some fields replaced.
struct Troca {
  std::size_t campo;                  // 1-based
  // Both sides are written by hand because the tests never run the normaliser themselves; the pair
  // states what it must produce.
  std::string argumento, normalizado; // normalised without its "|"
};

// Declared ahead because variante() needs it, while its definition has to follow the table it
// searches.
const Chamada &valida(std::string_view codigo);

// Builds an expected call from the valid one, so a test names only the fields it changes.
// Replacing field 1 of C150 by {"01092015", ""} gives the line "|C150||31122015|" and leaves the
// end date as it was. With no errors passed, the call is expected to be accepted.
Chamada variante(std::string_view codigo, const std::vector<Troca> &trocas,
                 std::vector<std::string> erros = {}, std::vector<std::string> observacoes = {}) {
  // Plain auto makes a copy, so the changes below do not reach the shared table or the next
  // variant.
  auto chamada = valida(codigo);
  auto campos = campos_de(chamada);
  for (const auto &troca : trocas) {
    chamada.argumentos[troca.campo - 1] = troca.argumento;
    campos[troca.campo - 1] = troca.normalizado + "|";
  }
  // The line is put together again from all fields because a replacement may differ in length from
  // the old value.
  chamada.linha = "|" + chamada.codigo + "|";
  for (const auto &campo : campos)
    chamada.linha += campo;
  chamada.erros = std::move(erros);
  chamada.observacoes = std::move(observacoes);
  return chamada;
}

// One character above the 500 that the justification fields of K915 and K935 keep, so exactly one
// is cut.
const std::string justificativa_longa(501, 'J');

// One accepted call per writer.
const std::vector<Chamada> validas = {
    {"C040",
     {"HASH123", "01/09/2015", "31/12/2015", "0", "11.222.333/0001-81", "15", "35300012345",
      "Livro Diário", "9.00", "G"},
     "|C040|HASH123|01092015|31122015|0|11222333000181|15|35300012345|Livro Diário|9.00|G|"},
    {"C050",
     {"01/01/2015", "01", "A", "2", "1.01.01", "1.01", "Caixa"},
     "|C050|01012015|01|A|2|1.01.01|1.01|Caixa|"},
    {"C051", {"10", "CC1", "1.01.01.01.01"}, "|C051|10|CC1|1.01.01.01.01|"},
    {"C053", {"G1", "1.01.01.02", "02"}, "|C053|G1|1.01.01.02|02|"},
    {"C100", {"01/01/2015", "CC1", "Administração"}, "|C100|01012015|CC1|Administração|"},
    {"C150", {"16/09/2015", "31/12/2015"}, "|C150|16092015|31122015|"},
    {"C155",
     {"1.01.01", "CC1", "1.000,00", "D", "500,00", "200,00", "1.300,00", "D", "42"},
     "|C155|1.01.01|CC1|1000,00|D|500,00|200,00|1300,00|D|42|"},
    {"C157", {"1.01.01", "CC1", "1.300,00", "C", "43"}, "|C157|1.01.01|CC1|1300,00|C|43|"},
    {"C350", {"31/12/2015"}, "|C350|31122015|"},
    {"C355", {"3.01", "CC1", "800,00", "C", "44"}, "|C355|3.01|CC1|800,00|C|44|"},
    {"E010", {"01", "1.01", "Ativo", "1.000,00", "D"}, "|E010|01|1.01|Ativo|1000,00|D|"},
    {"E015", {"1.01.01", "CC1", "Caixa", "1.000,00", "C"}, "|E015|1.01.01|CC1|Caixa|1000,00|C|"},
    {"E020",
     {"PB1", "Prejuízo fiscal", "31/12/2014", "1", "Compensação", "31/12/2020", "A", "5.000,00",
      "D"},
     "|E020|PB1|Prejuízo fiscal|31122014|1|Compensação|31122020|A|5000,00|D|"},
    {"E030", {"01/01/2015", "31/03/2015", "T01"}, "|E030|01012015|31032015|T01|"},
    {"E155",
     {"1.01.01", "CC1", "0,00", "D", "10,00", "0,00", "10,00", "D"},
     "|E155|1.01.01|CC1|0,00|D|10,00|0,00|10,00|D|"},
    {"E355", {"3.01", "CC1", "800,00", "C"}, "|E355|3.01|CC1|800,00|C|"},
    {"J050", {"01/01/2015", "01", "S", "1", "1", "", "Ativo"}, "|J050|01012015|01|S|1|1||Ativo|"},
    {"J051", {"CC1", "1.01.01.01.01"}, "|J051|CC1|1.01.01.01.01|"},
    {"J053", {"G1", "1.01.01.02", "02"}, "|J053|G1|1.01.01.02|02|"},
    {"J100", {"01/01/2015", "CC1", "Administrativo"}, "|J100|01012015|CC1|Administrativo|"},
    {"K030", {"01/01/2015", "31/03/2015", "T01"}, "|K030|01012015|31032015|T01|"},
    {"K155",
     {"1.01.01", "CC1", "1.000,00", "D", "500,00", "200,00", "1.300,00", "D"},
     "|K155|1.01.01|CC1|1000,00|D|500,00|200,00|1300,00|D|"},
    {"K156", {"1.01.01.01.01", "1.300,00", "D"}, "|K156|1.01.01.01.01|1300,00|D|"},
    {"K355", {"3.01", "CC1", "800,00", "C"}, "|K355|3.01|CC1|800,00|C|"},
    {"K356", {"3.01.01.01.01", "800,00", "C"}, "|K356|3.01.01.01.01|800,00|C|"},
    {"K915",
     {"A00", "1.01.01", "CC1", "R1", "1.000,00", "D", "500,00", "200,00", "1.300,00", "D",
      "1.000,00", "D", "500,00", "200,00", "1.300,00", "D", "Justificativa da divergência"},
     "|K915|A00|1.01.01|CC1|R1|1000,00|D|500,00|200,00|1300,00|D|1000,00|D|500,00|200,00|"
     "1300,00|D|Justificativa da divergência|"},
    {"K935",
     {"A12", "1.01.01", "CC1", "R2", "1.300,00", "D", "1.200,00", "D", "Ajuste"},
     "|K935|A12|1.01.01|CC1|R2|1300,00|D|1200,00|D|Ajuste|"},
};

// Linear search by code. A code without a sample throws instead of returning, as there would be no
// object for the reference to name.
const Chamada &valida(std::string_view codigo) {
  for (const auto &chamada : validas)
    if (chamada.codigo == codigo) return chamada;
  throw std::invalid_argument("sem chamada válida");
}

// How a diagnostics call ends: rejected, or written with a field cut to its
// maximum (and observed), or both.
enum class Desfecho { recusada, cortada, recusada_e_cortada };

// The valid call of `codigo` with these fields replaced.
Chamada_Bloco diagnostico(std::string_view codigo, const std::vector<Troca> &trocas,
                          Desfecho desfecho) {
  // Going through variante() also yields the expected line, but the normalised values in the
  // replacements matter only for a call that is written.
  const auto chamada = variante(codigo, trocas);
  const bool recusada = desfecho != Desfecho::cortada;
  // An empty line stands for a rejected call, and the last member says whether an observation is
  // expected. C051 with "123" cut to "12" gives "|C051|12|CC1|1.01.01.01.01|" and true; K356 with
  // "XY" gives an empty line and true.
  return {chamada.codigo, chamada.argumentos, recusada ? "" : chamada.linha,
          desfecho != Desfecho::recusada};
}

// Per writer: every check failing at once or, without checks, a field too
// long. What they leave is tests/fixtures/blocos/erro_bloco_<X>.txt.
std::vector<Chamada_Bloco> diagnosticos(char bloco) {
  // All rows are built on every call, whatever block is asked for, so each code used here needs an
  // entry in the table of valid calls.
  const std::vector<Chamada_Bloco> todos = {
      diagnostico("C040",
                  {{2, "32/01/2015", ""},
                   {3, "31122015", ""},
                   {5, "11.222.333/0001-82", "11222333000182"},
                   {10, "g", "g"}},
                  Desfecho::recusada),
      diagnostico("C050", {{1, "", ""}, {3, "X", "X"}}, Desfecho::recusada),
      diagnostico("C051", {{1, "123", "12"}}, Desfecho::cortada),
      diagnostico("C053", {{1, "ABCDEFG", "ABCDEF"}}, Desfecho::cortada),
      diagnostico("C100", {{1, "x", ""}}, Desfecho::recusada),
      diagnostico("C150", {{1, "", ""}, {2, "31/02/2015", ""}}, Desfecho::recusada),
      diagnostico("C155", {{4, "", ""}, {8, "", ""}}, Desfecho::recusada),
      diagnostico("C157", {{4, "X", "X"}}, Desfecho::recusada),
      diagnostico("C350", {{1, "99/99/9999", ""}}, Desfecho::recusada),
      diagnostico("C355", {{4, "d", "d"}}, Desfecho::recusada),
      diagnostico("E010", {{5, "X", "X"}}, Desfecho::recusada),
      diagnostico("E015", {{5, "X", "X"}}, Desfecho::recusada),
      // Its dates are checked only when filled, and Converte_Data never leaves
      // a filled date that Valida_Data rejects: only the indicators can fail.
      diagnostico("E020", {{3, "31/02/2015", ""}, {6, "", ""}, {7, "X", "X"}, {9, "", ""}},
                  Desfecho::recusada),
      diagnostico("E030", {{1, "", ""}, {2, "x", ""}, {3, "A13", "A13"}}, Desfecho::recusada),
      diagnostico("E155", {{4, "x", "x"}, {8, "Y", "Y"}}, Desfecho::recusada),
      diagnostico("E355", {{4, "", ""}}, Desfecho::recusada),
      diagnostico("J050", {{1, "", ""}, {2, "06", "06"}, {3, "X", "X"}}, Desfecho::recusada),
      diagnostico("J051", {{1, std::string(256, 'C'), std::string(255, 'C')}}, Desfecho::cortada),
      diagnostico("J053", {{3, "123", "12"}}, Desfecho::cortada),
      diagnostico("J100", {{1, "", ""}}, Desfecho::recusada),
      diagnostico("K030", {{1, "", ""}, {2, "x", ""}, {3, "T05", "T05"}}, Desfecho::recusada),
      diagnostico("K155", {{4, "X", "X"}, {8, "", ""}}, Desfecho::recusada),
      diagnostico("K156", {{3, "DC", "D"}}, Desfecho::cortada),
      diagnostico("K355", {{4, "X", "X"}}, Desfecho::recusada),
      // Rejected and cut at once: the errors come before the observation.
      diagnostico("K356", {{3, "XY", "X"}}, Desfecho::recusada_e_cortada),
      diagnostico("K915",
                  {{1, "", ""}, {6, "X", "X"}, {10, "x", "x"}, {12, "1", "1"}, {16, "", ""}},
                  Desfecho::recusada),
      diagnostico("K935", {{1, "", ""}, {6, "X", "X"}, {8, "c", "c"}}, Desfecho::recusada),
  };
  // Rows keep their table order. Moving one within its block changes the order in which the
  // harness receives the calls.
  std::vector<Chamada_Bloco> escolhidos;
  for (const auto &chamada : todos)
    if (chamada.codigo.front() == bloco) escolhidos.push_back(chamada);
  return escolhidos;
}

class Blocos : public Execucao {
protected:
  // Makes the calls in one run, then compares both files whole and the counters.
  void confere(const std::vector<Chamada> &chamadas) {
    // The run must start with zeroed counters and no output files, since the expectations below
    // cover only the calls made here.
    inicia();
    std::string sped_esperado, erro_esperado;
    // The first use of a code creates its three counts as zeros, so no setup per writer is needed.
    std::map<std::string, std::array<int, 3>> contagem; // OK, errors, observations
    for (const auto &chamada : chamadas) {
      SCOPED_TRACE(chamada.linha);
      // bloco() walks the descriptions and uses them to index arguments and fields, so a mismatch
      // in number has to stop the test first. A failed ASSERT returns from confere() at once, and
      // the files are then not compared.
      ASSERT_EQ(static_cast<std::size_t>(aridade(chamada.codigo)),
                descricoes_de(chamada.codigo).size());
      // Only errors decide the result: a call with just an observation still returns 0 and is
      // written.
      const bool aceita = chamada.erros.empty();
      EXPECT_EQ(escreve(chamada.codigo, em_cp(chamada.argumentos)), aceita ? 0 : -1);
      if (aceita) sped_esperado += cp(chamada.linha) + "\r\n";
      // A call accepted without observations leaves no trace at all in erro.txt.
      if (!aceita || !chamada.observacoes.empty()) erro_esperado += bloco(chamada);
      auto &conta = contagem[chamada.codigo];
      // OK and error exclude each other, while the observation count comes on top. A cut and
      // accepted C155 call adds 1 to the first and third counts.
      ++conta[aceita ? 0 : 1];
      if (!chamada.observacoes.empty()) ++conta[2];
    }
    EXPECT_EQ(sped(), sped_esperado);
    EXPECT_EQ(erro(), erro_esperado);
    // Checked apart from the text, because an empty erro.txt would also equal an empty
    // expectation.
    EXPECT_EQ(existe("erro.txt"), !erro_esperado.empty());
    for (const auto &[codigo, conta] : contagem) {
      const auto &info =
          fiscarel::classico::Tabela_Registros[fiscarel::classico::Indice_Registro(codigo)];
      // The three counters are compared as one array, in the order OK, errors, observations. The
      // period test of E030 must end at {18, 6, 1}: 17 valid periods plus the cut one, 6 rejected,
      // 1 observed.
      EXPECT_EQ((std::array<int, 3>{info.Qtd_OK, info.Qtd_Erros, info.Qtd_Obs}), conta) << codigo;
    }
    EXPECT_TRUE(mensagens.empty());
  }
};

// The empty classes only give each block its own suite name; they share confere().
class BlocoC : public Blocos {};
class BlocoE : public Blocos {};
class BlocoJ : public Blocos {};
class BlocoK : public Blocos {};

// The table is UTF-8, as the harness expects, so arguments and line go over unchanged.
std::vector<Chamada_Bloco> amostras() {
  std::vector<Chamada_Bloco> lista;
  for (const auto &chamada : validas)
    lista.push_back({chamada.codigo, chamada.argumentos, chamada.linha});
  return lista;
}

INSTANTIATE_TEST_SUITE_P(BlocosCEJK, EscritorAceitaAmostra, ::testing::ValuesIn(amostras()),
                         nome_do_caso);

// One case per block, each holding that block's calls from the diagnostics table.
INSTANTIATE_TEST_SUITE_P(BlocosCEJK, BlocoGravaDiagnosticos,
                         ::testing::Values(Diagnosticos_Bloco{"C", diagnosticos('C')},
                                           Diagnosticos_Bloco{"E", diagnosticos('E')},
                                           Diagnosticos_Bloco{"J", diagnosticos('J')},
                                           Diagnosticos_Bloco{"K", diagnosticos('K')}),
                         nome_do_bloco);

// The identifier is optional, and a CPF is accepted in place of a CNPJ. In 11222333000180 only the
// last digit is wrong: the weighted sum for the second check digit is 120, 120 mod 11 is 10, and
// 11 - 10 gives 1, not 0. The bookkeeping form, by contrast, is rejected when empty.
TEST_F(BlocoC, CnpjOuCpfEFormaDeEscrituracao) {
  confere({
      variante("C040", {{5, "", ""}}),
      variante("C040", {{5, "529.982.247-25", "52998224725"}}),
      variante("C040", {{5, "11222333000180", "11222333000180"}},
               {"-1   CNPJ ou CPF Inválido :: 11222333000180|"}),
      variante("C040", {{10, "R", "R"}}),
      variante("C040", {{10, "B", "B"}}),
      variante("C040", {{10, "S", "S"}}),
      variante("C040", {{10, "", ""}},
               {"-4   Indicador da Forma de Escrituração Contábil Inválido :: |"}),
  });
}

// "1/3/2016" is padded to 01032016, and 29 February passes because 2016 is a leap year. The
// indicator "DC" is cut to "D" before it is checked, so the call is accepted with an observation.
// The amount "-1.234,56" loses both its sign and its thousands point.
TEST_F(BlocoC, DatasECamposCortados) {
  confere({
      // Eight digits without separators do not read as a date.
      variante("C150", {{1, "01092015", ""}}, {"-1   Data Inicial Inválida (DDMMAAAA) :: |"}),
      variante("C150", {{1, "29/02/2016", "29022016"}, {2, "1/3/2016", "01032016"}}),
      variante("C155", {{4, "DC", "D"}}, {}, {excesso("C155", 4, 1, 2)}),
      variante("C155", {{3, "-1.234,56", "1234,56"}, {9, "", ""}}),
      variante("C051", {{1, "", ""}, {2, "", ""}, {3, "", ""}}),
  });
}

// An empty date and an unreadable one both end as an empty field without an error. The indicators
// stay mandatory and case-sensitive: "c" in field 9 fails although "C" passes.
TEST_F(BlocoE, DatasDaParteBSaoOpcionais) {
  confere({
      variante("E020", {{3, "", ""}, {6, "", ""}, {7, "A", "A"}, {9, "C", "C"}}),
      variante("E020", {{3, "01092015", ""}, {6, "x", ""}, {7, "I", "I"}}),
      variante("E020", {{7, "C", "C"}, {9, "c", "c"}},
               {"-4   Indicador de Saldo Final do Período Anterior Inválida:: c|"}),
  });
}

TEST_F(BlocoE, PeriodosDeApuracao) {
  std::vector<Chamada> chamadas;
  // The complete accepted set: A00 to A12 and T01 to T04, 17 codes.
  for (const char *periodo : {"A00", "A01", "A02", "A03", "A04", "A05", "A06", "A07", "A08", "A09",
                              "A10", "A11", "A12", "T01", "T02", "T03", "T04"})
    chamadas.push_back(variante("E030", {{3, periodo, periodo}}));
  // Near misses: past the end of either range, below the quarterly one, lower case, too short and
  // empty.
  for (const char *periodo : {"A13", "a01", "A1", "T05", "T00", ""})
    chamadas.push_back(
        variante("E030", {{3, periodo, periodo}},
                 {"-1  Período de Apuração Inválida:: " + std::string(periodo) + "|"}));
  // "A123" is first cut to "A12", which is a valid period, so the call is written and only
  // observed.
  chamadas.push_back(variante("E030", {{3, "A123", "A12"}}, {}, {excesso("E030", 3, 3, 4)}));
  confere(chamadas);
}

// The nature is compared as two characters: "09" passes, while "9" is not padded and fails. In
// J053 the seven-character group is cut to six, and the last field takes "ZZ" because it is not
// checked.
TEST_F(BlocoJ, NaturezaETipoDeConta) {
  confere({
      variante("J050", {{2, "09", "09"}, {3, "A", "A"}}),
      variante("J050", {{2, "05", "05"}}),
      variante("J050", {{2, "9", "9"}},
               {"-2   Código da Natureza da Conta Analítica ou Sintética Inválida:: 9|"}),
      variante("J050", {{2, "", ""}},
               {"-2   Código da Natureza da Conta Analítica ou Sintética Inválida:: |"}),
      variante("J050", {{3, "s", "s"}}, {"-3   Indicador do Tipo de Conta Inválida:: s|"}),
      variante("J050", {{3, "", ""}}, {"-3   Indicador do Tipo de Conta Inválida:: |"}),
      variante("J053", {{1, "GRUPO01", "GRUPO0"}}, {}, {excesso("J053", 1, 6, 7)}),
      variante("J053", {{3, "ZZ", "ZZ"}}),
  });
}

// K156 accepts the indicator "X" that K356 rejects. K915 reports all four bad indicators in one
// call, in field order, so checking does not stop at the first failure. Spacing after the error
// number varies between messages and has to be kept, since the files are compared byte for byte.
TEST_F(BlocoK, IndicadoresPeriodosEJustificativas) {
  confere({
      variante("K156", {{3, "X", "X"}}),
      variante("K356", {{3, "X", "X"}},
               {"-1   Indicador da Situação do Saldo Final Inválida:: X|"}),
      variante(
          "K915", {{6, "X", "X"}, {10, "X", "X"}, {12, "X", "X"}, {16, "X", "X"}},
          {"-2   Indicador de situação do saldo inicial Inválido: X|",
           "-3  Indicador de situação do saldo final Inválido: X|",
           "-4   Indicador de situação do saldo inicial preenchido no registro K155 Inválido: X|",
           "-5  Indicador de situação do saldo final preenchido no registro K155 Inválido: X|"}),
      variante("K915", {{17, justificativa_longa, justificativa_longa.substr(0, 500)}}, {},
               {excesso("K915", 17, 500, 501)}),
      variante("K935", {{9, justificativa_longa, justificativa_longa.substr(0, 500)}}, {},
               {excesso("K935", 9, 500, 501)}),
      variante("K935", {{1, "t01", "t01"}}, {"-1  Período de Apuração Inválida:: t01|"}),
      variante("K030", {{3, "A00", "A00"}}),
      variante("K030", {{1, "", ""}, {3, "A0", "A0"}},
               {"-1   Data Inicial Inválida (DDMMAAAA) :: |",
                "-3   Período de Apuração Inválida:: A0|"}),
  });
}

} // namespace
