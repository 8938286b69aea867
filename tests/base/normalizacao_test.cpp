// Field normalisers, character filters and dates.
#include "apoio.h"
#include "base/datas.h"
#include "base/normalizacao.h"
#include "base/rastro.h"
#include "base/regional.h"

using namespace teste;

namespace {

// Runs each test inside an open run and empties the library's global trace and observation lists
// afterwards, so that nothing one test leaves there reaches the next. The base fixture is set up
// before the run starts and torn down last.
class Normalizacao : public Execucao {
protected:
  void SetUp() override {
    Execucao::SetUp();
    inicia();
  }
  void TearDown() override {
    fiscarel::Limpa_Listas();
    Execucao::TearDown();
  }
};

struct Caso {
  bool texto; // Formata_Texto, else Formata_Numero
  std::string valor;
  int maximo;
  std::string normalizado;
  std::string observacao; // empty: none
};

TEST_F(Normalizacao, LimpaCortaTerminaERastreia) {
  // The filter runs before the length is measured: "AB!!!" with a maximum of 2 becomes "AB" and
  // gives no observation, while " 12 345 " becomes "12345", is reported as 5 characters and is cut
  // to "123". Text loses its leading blanks but keeps the trailing ones, and the closing "|" does
  // not count towards the maximum.
  const Caso casos[] = {
      {true, "  Nome|Fantasia!", 255, "NomeFantasia|", ""},
      {true, "Linha 1\r\nLinha 2", 255, "Linha 1Linha 2|", ""},
      {true, "ABC  ", 10, "ABC  |", ""},
      {true, "\t\x01 \xe1gua", 10, "\xe1gua|", ""}, // 0xE1 is a letter, not a control
      {true, "ABCDEFG", 4, "ABCD|",
       "D\tQuantidade de caracteres maior que o permitido - Permitido: 4; Passados: 7"},
      {true, "ABCD", 4, "ABCD|", ""},
      {true, "AB!!!", 2, "AB|", ""},
      {true, "", 5, "|", ""},
      {false, "-1.234,56", 19, "1234,56|", ""},
      {false, " 12 345 ", 3, "123|",
       "D\tQuantidade de caracteres maior que o permitido - Permitido: 3; Passados: 5"},
      {false, "", 5, "|", ""},
      {false, "abc", 5, "|", ""},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.valor);
    // The formatters rewrite their argument in place; the original is still needed for the
    // expected trace.
    std::string valor = caso.valor;
    if (caso.texto)
      fiscarel::Formata_Texto(valor, caso.maximo, "D");
    else
      fiscarel::Formata_Numero(valor, caso.maximo, "D");
    EXPECT_EQ(valor, caso.normalizado);
    std::string rastro;
    fiscarel::Lista_Campos.Escreve(rastro);
    // The trace shows the value as it was received, before any filtering, and then the result with
    // its "|".
    EXPECT_EQ(rastro, "\tD\t" + caso.valor + " -> " + caso.normalizado + "\r\n");
    const auto esperadas =
        caso.observacao.empty() ? std::vector<std::string>{} : std::vector{caso.observacao};
    EXPECT_EQ(fiscarel::Lista_Obs, esperadas);
    // Both lists accumulate from call to call, so without this the next case would be compared
    // with this one's entries too.
    fiscarel::Limpa_Listas();
  }
}

TEST_F(Normalizacao, CampoDeSeiscentosCaracteres) {
  // The value has 601 characters. The "!" is filtered out first, so 600 are reported as passed and
  // the first 500, all "x", are kept.
  std::string valor = std::string(599, 'x') + "!" + "y";
  fiscarel::Formata_Texto(valor, 500, "D");
  EXPECT_EQ(valor, std::string(500, 'x') + "|");
  EXPECT_EQ(
      fiscarel::Lista_Obs,
      std::vector<std::string>{
          "D\tQuantidade de caracteres maior que o permitido - Permitido: 500; Passados: 600"});
}

TEST_F(Normalizacao, NumeroComSinalMantemMenosInicial) {
  // A minus counts only when it comes before the first digit, even if other characters stand
  // before or after it: "R$ -10" gives "-10" and "- 5" gives "-5", but "10-" gives "10".
  const std::pair<std::string, std::string> casos[] = {{"-1.234,56", "-1234,56|"},
                                                       {"1.234,56", "1234,56|"},
                                                       {"R$ -10", "-10|"},
                                                       {"10-", "10|"},
                                                       {"- 5", "-5|"},
                                                       {"", "|"}};
  for (const auto &[valor, esperado] : casos) {
    std::string normalizado = valor;
    fiscarel::Formata_Numero_Com_Sinal(normalizado, 19, "D");
    EXPECT_EQ(normalizado, esperado) << valor;
  }
  // The sign takes up one place of the maximum: 3 characters of "-123" are "-12".
  std::string cortado = "-123";
  fiscarel::Formata_Numero_Com_Sinal(cortado, 3, "D");
  EXPECT_EQ(cortado, "-12|");
}

TEST(Filtros, ConjuntosDeCaracteres) {
  std::string todos;
  for (int c = 0; c < 256; ++c)
    todos += static_cast<char>(c);
  const auto texto = fiscarel::Filtra_Texto(todos);
  // Of the 256 byte values, the 32 control codes below 0x20 plus "!" and "|" are dropped; 0x7F and
  // the upper half stay.
  EXPECT_EQ(texto.size(), 256u - 34u);
  EXPECT_EQ(texto.find_first_of("!|"), std::string::npos);
  EXPECT_EQ(static_cast<unsigned char>(texto.front()), 0x20);
  // The output keeps the input's order, and the comma (0x2C) comes before the digits (0x30 to
  // 0x39). The minus is dropped here.
  EXPECT_EQ(fiscarel::Filtra_Numero(todos), ",0123456789");
}

TEST(Datas, ConverteData) {
  // "01/09" has no year and takes the current one, so the expected value is computed rather than
  // fixed.
  const int ano = fiscarel::regional::ano_corrente();
  // Two-digit years up to 49 fall in the 2000s and from 50 in the 1900s. A filled value that does
  // not read as a date becomes empty, while a blank one is left exactly as it came. A time after
  // the date is dropped, but must itself be valid: 25:00 spoils the whole value.
  const std::pair<std::string, std::string> casos[] = {
      {"01/09/2015", "01092015"},
      {"1/9/2015", "01092015"},
      {" 01/09/2015 ", "01092015"},
      {"01/09/2015 10:30", "01092015"},
      {"01/09/2015 10:30:59", "01092015"},
      {"29/02/2016", "29022016"},
      {"01/09/15", "01092015"},
      {"01/09/49", "01092049"},
      {"01/09/50", "01091950"},
      {"01/09", "0109" + std::to_string(ano)},
      {"31/02/2015", ""},
      {"29/02/2015", ""},
      {"01092015", ""},
      {"01-09-2015", ""},
      {"01/09/201", ""},
      {"01/09/2015x", ""},
      {"01/09/2015 25:00", ""},
      {"01/13/2015", ""},
      {"00/01/2015", ""},
      {"   ", "   "},
      {"", ""},
  };
  for (const auto &[valor, esperado] : casos) {
    std::string convertido = valor;
    fiscarel::Converte_Data(convertido);
    EXPECT_EQ(convertido, esperado) << '"' << valor << '"';
  }
}

TEST(Datas, ValidaData) {
  // The closing "|" is optional, and the day must exist in the calendar: 29 February passes in
  // 2000 and 2016 but not in 1900 or 2015. Year 0000 is refused.
  const std::pair<const char *, bool> casos[] = {
      {"29022016|", true},  {"01092015|", true},  {"31122015", true},   {"29022015|", false},
      {"00012015|", false}, {"01132015|", false}, {"|", false},         {"0109201|", false},
      {"", false},          {"  ", false},        {"01,92015|", false}, {"29021900|", false},
      {"29022000|", true},  {"31042015|", false}, {"01010000|", false}};
  for (const auto &[valor, esperado] : casos)
    EXPECT_EQ(fiscarel::Valida_Data(valor), esperado) << valor;
}

TEST(Inteiros, LeituraExata) {
  // Leading spaces and a sign are accepted, but a leading tab or anything after the digits is not.
  // The smallest int is written as a subtraction because 2147483648 does not fit in an int before
  // the minus is applied.
  const std::tuple<const char *, bool, int> casos[] = {{"12", true, 12},
                                                       {"  -7", true, -7},
                                                       {"+3", true, 3},
                                                       {"007", true, 7},
                                                       {"", false, 0},
                                                       {"12 ", false, 0},
                                                       {"1|", false, 0},
                                                       {"1,0", false, 0},
                                                       {"-", false, 0},
                                                       {"a1", false, 0},
                                                       {"2147483647", true, 2147483647},
                                                       {"2147483648", false, 0},
                                                       {"-2147483648", true, -2147483647 - 1},
                                                       {"\t1", false, 0}};
  for (const auto &[texto, lido, valor] : casos) {
    int resultado = 0;
    EXPECT_EQ(fiscarel::Le_Inteiro(texto, resultado), lido) << texto;
    // The result is compared only after a successful read; what a failed one leaves in the
    // variable is not tested.
    if (lido) {
      EXPECT_EQ(resultado, valor) << texto;
    }
  }
}

} // namespace

// A writer builds its line while normalising without the trace, and traces
// only when a diagnostics block follows: both forms must give the same field.
TEST_F(Normalizacao, LinhaDoEscritorIgualAoRastro) {
  // Hides the namespace's struct of the same name within this test.
  struct Caso {
    std::vector<std::string> campos;
    std::string linha; // without CR LF
  };
  const std::string longo = std::string(300, 'n') + "|!";
  // The order matters: the short line after the very long one shows that nothing of the longer
  // line is left behind.
  const Caso casos[] = {
      // A date written shorter than its conversion, and a blank one.
      {{"1/1/24", " CC!", "Nome"}, "|J100|01012024|CC|Nome|"},
      {{"5/3/2024 10:30", "", ""}, "|J100|05032024|||"},
      // Fields past the buffer of the previous line, one cut to its maximum.
      {{"31/12/2025", std::string(250, 'c'), longo},
       "|J100|31122025|" + std::string(250, 'c') + "|" + std::string(255, 'n') + "|"},
      {{"29/02/2024", "a", "b"}, "|J100|29022024|a|b|"},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.linha.substr(0, 40));
    // The file grows with each call, so only what was added after this point is compared.
    const auto antes = sped().size();
    ASSERT_EQ(escreve("J100", caso.campos), 0);
    EXPECT_EQ(sped().substr(antes), caso.linha + "\r\n");
  }
  // The cut field's trace shows the same normalised value as the line.
  EXPECT_NE(erro().find("\t" + longo + " -> " + std::string(255, 'n') + "|\r\n"),
            std::string::npos);
  // The value has 302 characters; "|" and "!" are filtered out before counting, which leaves 300.
  EXPECT_NE(erro().find("Permitido: 255; Passados: 300"), std::string::npos);
}
