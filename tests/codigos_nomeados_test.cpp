// The header's named results, field kinds and version, as the calls answer them.
#include "apoio.h"

using namespace teste;

namespace {

// Ties the header's constants to the answers of real calls: the results of starts and writers, the
// kinds of fields, and the version. The result checks build on one another, so their order is part
// of the test.
class CodigosNomeados : public Execucao {};

TEST_F(CodigosNomeados, ResultadosDaGeracao) {
  const std::string pasta_ausente = (raiz / "nao-existe").string();
  EXPECT_EQ(Inicia_SPED(pasta_ausente.c_str(), entrada.string().c_str()), FISCAREL_FALHA_ARQUIVOS);
  EXPECT_EQ(Inicia_ECF(saida.string().c_str(), entrada.string().c_str(), "0099"),
            FISCAREL_ARGUMENTO_INVALIDO);
  // The two failed starts above must leave no run open, or this one would be refused as its repeat
  // below is.
  EXPECT_EQ(Inicia_SPED(saida.string().c_str(), entrada.string().c_str()), FISCAREL_OK);
  EXPECT_EQ(Inicia_SPED(saida.string().c_str(), entrada.string().c_str()), FISCAREL_RECUSADO);
  EXPECT_EQ(Registro0001("0"), FISCAREL_OK);
  EXPECT_EQ(Registro0001("0"), FISCAREL_RECUSADO);
  EXPECT_EQ(Grava_Registro("ZZZZ", nullptr, 0), FISCAREL_ARGUMENTO_INVALIDO);
}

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
  for (const auto &caso : casos) {
    SCOPED_TRACE(std::string(caso.codigo) + " " + std::to_string(caso.campo));
    EXPECT_EQ(Info_Tipo_Campo(caso.codigo, caso.campo), caso.tipo);
  }
}

TEST_F(CodigosNomeados, VersaoDoCabecalhoEDaBiblioteca) {
  // The literal makes a version change in the header fail here until this test is changed with it.
  EXPECT_EQ(FISCAREL_VERSAO, 110);
  EXPECT_EQ(Info_Versao(), FISCAREL_VERSAO);
}

} // namespace
