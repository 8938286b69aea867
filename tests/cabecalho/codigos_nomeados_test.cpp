// The header's named results, field kinds and version, and what its text
// queries answer out of range, as the calls answer them.
#include <regex>
#include <set>

#include "apoio.h"

using namespace teste;

namespace {

// Adds nothing to Execucao; it only groups these tests under a suite name of their own.
class CodigosNomeados : public Execucao {};

// The order of the calls matters, because each answer depends on the state the earlier ones left.
// The two failing starts come first and must leave no run open, or the good start after them would
// be refused.
TEST_F(CodigosNomeados, ResultadosDaGeracao) {
  // The folder that does not exist goes in the first argument, where the good call below passes
  // saida, while entrada stays the same. The output folder is thus the one thing that can make the
  // start fail.
  const std::string pasta_ausente = (raiz / "nao-existe").string();
  EXPECT_EQ(Inicia_SPED(pasta_ausente.c_str(), entrada.string().c_str()), FISCAREL_FALHA_ARQUIVOS);
  // Both folders are the ones accepted just below, so only the layout code "0099" can be at fault,
  // and a bad argument must not be reported as a file failure.
  EXPECT_EQ(Inicia_ECF(saida.string().c_str(), entrada.string().c_str(), "0099"),
            FISCAREL_ARGUMENTO_INVALIDO);
  // The same call twice: the first opens the run, and the second is refused because that run is
  // still open, not because of its arguments.
  EXPECT_EQ(Inicia_SPED(saida.string().c_str(), entrada.string().c_str()), FISCAREL_OK);
  EXPECT_EQ(Inicia_SPED(saida.string().c_str(), entrada.string().c_str()), FISCAREL_RECUSADO);
  EXPECT_EQ(Registro0001("0"), FISCAREL_OK);
  EXPECT_EQ(Registro0001("0"), FISCAREL_RECUSADO);
  // A code that is not in the catalogue is an invalid argument, told apart from the refusal above,
  // which concerns a known register called once too often. The null list goes with a count of
  // zero.
  EXPECT_EQ(Grava_Registro("ZZZZ", nullptr, 0), FISCAREL_ARGUMENTO_INVALIDO);
}

// Field numbers start at 1. The test opens no run, so the kinds are asked without one.
TEST_F(CodigosNomeados, TiposDeCampo) {
  const struct {
    const char *codigo;
    int32_t campo, tipo;
  } casos[] = {
      {"C040", 1, FISCAREL_CAMPO_TEXTO},
      {"C040", 2, FISCAREL_CAMPO_DATA},
      {"C040", 4, FISCAREL_CAMPO_NUMERO},
      {"9999", 1, FISCAREL_CAMPO_INEXISTENTE},
  };
  // Register 9999 exists but takes no fields from its caller, so its field 1 answers the same "no
  // such field" value that the table expects for it.
  for (const auto &caso : casos) {
    SCOPED_TRACE(std::string(caso.codigo) + " " + std::to_string(caso.campo));
    EXPECT_EQ(Info_Tipo_Campo(caso.codigo, caso.campo), caso.tipo);
  }
}

// A caller splits the number the library answers into the header's two parts.
TEST_F(CodigosNomeados, VersaoDoCabecalhoEDaBiblioteca) {
  // With a major part of 2 and a minor part of 3 the number would be 203, which splits back into 2
  // and 3. The library's answer is compared by parts and then whole, so a library built from
  // another header fails here.
  EXPECT_EQ(Info_Versao() / 100, FISCAREL_VERSAO_MAIOR);
  EXPECT_EQ(Info_Versao() % 100, FISCAREL_VERSAO_MENOR);
  EXPECT_EQ(Info_Versao(), FISCAREL_VERSAO);
}

// Every query of the header that answers a text, asked past either end of
// its range or for a code or name there is not, answers null; "" is only a
// text that exists but is empty. Each index case also asks for the last
// entry, which must be there, so that an off-by-one fails one way or the
// other. The findings are those of the last call, Finaliza_SPED of a
// Leiaute 12 return given without block 9, which also leaves its taxes due.
TEST_F(CodigosNomeados, ConsultasDeTextoForaDoAlcanceRespondemNulo) {
  // Opened on the shipped tables instead of entrada. It is an ASSERT because every finding and
  // calculated value queried below comes from this run.
  ASSERT_EQ(Inicia_ECF(saida.string().c_str(), FISCAREL_TABELAS, "0012"), 0);
  const auto exemplo = le_arquivo(FISCAREL_TABELAS "/../lucro-presumido-trimestral-0012.txt");
  for (const auto &registro : registros_de(exemplo)) {
    std::vector<std::string> campos;
    // Starting at 1 skips the leading bar, and each field ends at the next one. "|0001|0|" gives
    // "0001" from 1 to 5 and "0" from 6 to 7; the search from 8 finds nothing and ends the loop.
    // Two bars together give an empty field, which is kept.
    for (std::size_t inicio = 1, fim; (fim = registro.find('|', inicio)) != std::string::npos;
         inicio = fim + 1)
      campos.push_back(registro.substr(inicio, fim - inicio));
    // These pointers look into the strings of campos, so they are taken only once campos is
    // complete: growing it could move the strings. The code, campos[0], is passed apart and left
    // out of the list.
    std::vector<const char *> textos;
    for (std::size_t i = 1; i < campos.size(); ++i)
      textos.push_back(campos[i].c_str());
    ASSERT_EQ(Grava_Registro(campos[0].c_str(), textos.data(), static_cast<int32_t>(textos.size())),
              0)
        << registro;
  }
  // Must run before the table below is built: its counts of findings and calculated values are
  // read while the table is initialised, and would otherwise describe an earlier call.
  Finaliza_SPED();

  // Lambdas without captures convert to plain function pointers, so queries with more arguments
  // fit the same column. Those that number fields from 1 add 1 to the index: with 5 fields, index
  // 4 asks for field 5, index 5 for field 6 and index -1 for field 0.
  const struct {
    const char *nome;
    const char *(*texto)(int32_t indice);
    int32_t quantidade;
  } por_indice[] = {
      {"Info_Codigo_Registro", Info_Codigo_Registro, Info_Quantidade_Registros()},
      {"Info_Descricao_Campo", [](int32_t i) { return Info_Descricao_Campo("C040", i + 1); },
       Info_Quantidade_Campos("C040")},
      {"Info_Achado_Registro", Info_Achado_Registro, Info_Quantidade_Achados()},
      {"Info_Achado_Campo", Info_Achado_Campo, Info_Quantidade_Achados()},
      {"Info_Achado_Valor", Info_Achado_Valor, Info_Quantidade_Achados()},
      {"Info_Achado_Regra", Info_Achado_Regra, Info_Quantidade_Achados()},
      {"Info_Achado_Mensagem", Info_Achado_Mensagem, Info_Quantidade_Achados()},
      {"Info_Codigo_Leiaute", Info_Codigo_Leiaute, Info_Quantidade_Leiautes()},
      {"Leiaute_Codigo_Registro", [](int32_t i) { return Leiaute_Codigo_Registro("0012", i); },
       Leiaute_Quantidade_Registros("0012")},
      {"Leiaute_Nome_Campo", [](int32_t i) { return Leiaute_Nome_Campo("0012", "0000", i + 1); },
       Leiaute_Quantidade_Campos("0012", "0000")},
      {"Leiaute_Tipo_Campo", [](int32_t i) { return Leiaute_Tipo_Campo("0012", "0000", i + 1); },
       Leiaute_Quantidade_Campos("0012", "0000")},
      {"Leiaute_Valor_Campo", [](int32_t i) { return Leiaute_Valor_Campo("0012", "0000", 1, i); },
       Leiaute_Quantidade_Valores("0012", "0000", 1)},
      {"Tabela_Dinamica_Nome", [](int32_t i) { return Tabela_Dinamica_Nome("0012", i); },
       Tabela_Dinamica_Quantidade("0012")},
      {"Tabela_Dinamica_Nome_Coluna",
       [](int32_t i) { return Tabela_Dinamica_Nome_Coluna("0012", "P300", i); },
       Tabela_Dinamica_Quantidade_Colunas("0012", "P300")},
      {"Tabela_Dinamica_Valor",
       [](int32_t i) { return Tabela_Dinamica_Valor("0012", "P300", i, "CODIGO"); },
       Tabela_Dinamica_Quantidade_Linhas("0012", "P300")},
      // A company of the lucro real with rural activity: M300A, then M300R.
      {"Tabela_Dinamica_Aplicavel",
       [](int32_t i) { return Tabela_Dinamica_Aplicavel("0012", "M300", "01", "", "S", "", i); },
       2},
      {"Info_Calculado_Registro", Info_Calculado_Registro, Info_Quantidade_Calculados()},
      {"Info_Calculado_Periodo", Info_Calculado_Periodo, Info_Quantidade_Calculados()},
      {"Info_Calculado_Codigo", Info_Calculado_Codigo, Info_Quantidade_Calculados()},
      {"Info_Calculado_Descricao", Info_Calculado_Descricao, Info_Quantidade_Calculados()},
      {"Info_Calculado_Valor", Info_Calculado_Valor, Info_Quantidade_Calculados()},
      {"Info_Nome_Validador", Info_Nome_Validador, Info_Quantidade_Validadores()},
  };
  using Chamada = const char *(*)();
  // The two calls of a pair differ in one argument, be it the layout, the register, the table, the
  // column or the field number, so a null can only come from that argument.
  const struct {
    const char *nome;
    Chamada existente, ausente;
  } por_codigo[] = {
      {"Info_Descricao_Campo", [] { return Info_Descricao_Campo("C040", 1); },
       [] { return Info_Descricao_Campo("K357", 1); }},
      {"Leiaute_Codigo_Registro", [] { return Leiaute_Codigo_Registro("0012", 0); },
       [] { return Leiaute_Codigo_Registro("0099", 0); }},
      {"Leiaute_Nome_Registro", [] { return Leiaute_Nome_Registro("0012", "0000"); },
       [] { return Leiaute_Nome_Registro("0012", "Z999"); }},
      {"Leiaute_Pai_Registro", [] { return Leiaute_Pai_Registro("0012", "0000"); },
       [] { return Leiaute_Pai_Registro("0012", "Z999"); }},
      {"Leiaute_Ocorrencia_Registro", [] { return Leiaute_Ocorrencia_Registro("0012", "0000"); },
       [] { return Leiaute_Ocorrencia_Registro("0012", "Z999"); }},
      {"Leiaute_Nome_Campo", [] { return Leiaute_Nome_Campo("0012", "0000", 1); },
       [] { return Leiaute_Nome_Campo("0012", "Z999", 1); }},
      {"Leiaute_Tipo_Campo", [] { return Leiaute_Tipo_Campo("0012", "0000", 1); },
       [] { return Leiaute_Tipo_Campo("0099", "0000", 1); }},
      {"Leiaute_Valor_Campo", [] { return Leiaute_Valor_Campo("0012", "0000", 1, 0); },
       [] { return Leiaute_Valor_Campo("0012", "0000", 99, 0); }},
      {"Tabela_Dinamica_Nome", [] { return Tabela_Dinamica_Nome("0012", 0); },
       [] { return Tabela_Dinamica_Nome("0010", 0); }},
      {"Tabela_Dinamica_Origem", [] { return Tabela_Dinamica_Origem("0012"); },
       [] { return Tabela_Dinamica_Origem("0010"); }},
      {"Tabela_Dinamica_Descricao", [] { return Tabela_Dinamica_Descricao("0012", "P300"); },
       [] { return Tabela_Dinamica_Descricao("0012", "Z999"); }},
      {"Tabela_Dinamica_Registro", [] { return Tabela_Dinamica_Registro("0012", "PARTEB_PADRAO"); },
       [] { return Tabela_Dinamica_Registro("0012", "Z999"); }},
      {"Tabela_Dinamica_Nome_Coluna", [] { return Tabela_Dinamica_Nome_Coluna("0012", "P300", 0); },
       [] { return Tabela_Dinamica_Nome_Coluna("0012", "Z999", 0); }},
      {"Tabela_Dinamica_Valor", [] { return Tabela_Dinamica_Valor("0012", "P300", 0, "CODIGO"); },
       [] { return Tabela_Dinamica_Valor("0012", "P300", 0, "NAO_HA"); }},
      {"Tabela_Dinamica_Aplicavel",
       [] { return Tabela_Dinamica_Aplicavel("0012", "M300", "01", "", "", "", 0); },
       [] { return Tabela_Dinamica_Aplicavel("0012", "Z999", "01", "", "", "", 0); }},
  };
  // Texts of the run and of the last calculation, with nothing to look up.
  std::set<std::string> vistas = {"Info_Leiaute_Geracao", "Info_Valor_Calculado",
                                  "Info_Motivo_Calculo"};

  // With 3 entries, index 2 must answer and indexes 3 and -1 must not. A count of zero would make
  // the last entry index -1, asked to be both present and absent, hence the ASSERT.
  for (const auto &caso : por_indice) {
    SCOPED_TRACE(caso.nome);
    vistas.insert(caso.nome);
    ASSERT_GT(caso.quantidade, 0);
    EXPECT_NE(caso.texto(caso.quantidade - 1), nullptr);
    EXPECT_EQ(caso.texto(caso.quantidade), nullptr);
    EXPECT_EQ(caso.texto(-1), nullptr);
  }
  // Some queries stand in both tables; vistas is a set, so their names count once.
  for (const auto &caso : por_codigo) {
    SCOPED_TRACE(caso.nome);
    vistas.insert(caso.nome);
    EXPECT_NE(caso.existente(), nullptr);
    EXPECT_EQ(caso.ausente(), nullptr);
  }
  // Texts that exist but are empty stay "".
  EXPECT_STREQ(Leiaute_Pai_Registro("0012", "0000"), "");
  // EXPECT_STREQ tells a null pointer from "", which the non-null checks in the loop above cannot
  // do for the content.
  EXPECT_STREQ(Tabela_Dinamica_Registro("0012", "PARTEB_PADRAO"), "");

  // A text query the header gains joins the cases above.
  const auto cabecalho = le_arquivo(FISCAREL_TABELAS "/../../include/fiscarel.h");
  // Matches the declaration only in this exact spelling and spacing, and captures the function
  // name. A query declared in another form would go unnoticed here.
  const std::regex declaracao(R"(const char \*FISCAREL_CALL (\w+)\()");
  std::set<std::string> declaradas;
  for (std::sregex_iterator i(cabecalho.begin(), cabecalho.end(), declaracao), fim; i != fim; ++i)
    declaradas.insert((*i)[1]);
  // Equality works both ways: a declared query without a case fails, and so does a case whose name
  // is misspelt or no longer declared.
  EXPECT_EQ(vistas, declaradas);
}

} // namespace
