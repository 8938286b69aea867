// The list of writers drives the exports, the header and the lookup by code.
#include <type_traits>

#include "apoio.h"
#include "classico/parametros.h"
#include "classico/registros.h"

using namespace teste;

namespace {

// Every writer of the list has a prototype in the public header with its
// arity; a header that drifts from the list stops the build here.
#define CONFERE_PROTOTIPO(codigo, aridade)                                                         \
  static_assert(std::is_same_v<decltype(&Registro##codigo),                                        \
                               int32_t(FISCAREL_CALL *)(FISCAREL_PARAMETROS_##aridade)>);
// Same check for the writers that take no fields, which the list passes with a code alone.
#define CONFERE_TOTALIZADOR(codigo)                                                                \
  static_assert(std::is_same_v<decltype(&Registro##codigo), int32_t(FISCAREL_CALL *)(void)>);
// Expands the list at namespace scope, applying the first macro to the writers with fields and the
// second to the others. The checks happen while compiling, so no test has to run.
FISCAREL_ESCRITORES(CONFERE_PROTOTIPO, CONFERE_TOTALIZADOR)

TEST(ListaDeEscritores, DadosDeCadaRegistroConferemComALista) {
  int quantidade = 0;
// Ties each record's table to the list: its code must equal the name in the list and its number of
// fields the arity.
#define CONFERE_DADOS(c, n)                                                                        \
  EXPECT_STREQ(fiscarel::classico::registros::R##c.codigo, #c);                                    \
  EXPECT_EQ(fiscarel::classico::registros::R##c.campos.size(), std::size_t{n}) << #c;              \
  ++quantidade;
// Writers without fields are only counted, so that the total covers both kinds.
#define CONTA(c) ++quantidade;
  FISCAREL_ESCRITORES(CONFERE_DADOS, CONTA)
  EXPECT_EQ(quantidade, 173);
}

TEST(ListaDeEscritores, OrdemDoArquivo) {
  ASSERT_EQ(Info_Quantidade_Registros(), 173);
  EXPECT_STREQ(Info_Codigo_Registro(0), "0000");
  // Searches by content through string_view, since comparing two char pointers would compare
  // addresses; -1 means the code is not listed.
  auto posicao = [](std::string_view codigo) {
    for (int32_t i = 0; i < Info_Quantidade_Registros(); ++i)
      if (codigo == Info_Codigo_Registro(i)) return i;
    return -1;
  };
  // Also fails if U030 is absent: -1 + 1 gives 0, the position of "0000".
  EXPECT_EQ(posicao("U030") + 1, posicao("U100")); // layout order: the period comes first
  EXPECT_EQ(posicao("K357"), -1);
  EXPECT_STREQ(Info_Codigo_Registro(172), "9999");
  EXPECT_EQ(Info_Codigo_Registro(173), nullptr);
  EXPECT_EQ(Info_Codigo_Registro(-1), nullptr);
}

// Codes are case-sensitive, and an unknown one gives -1, distinct from the 0 of a writer without
// fields. Field numbers start at 1: C040 has 10, so 0 and 11 are outside and give a maximum of 0,
// and 11 has no description.
TEST(ListaDeEscritores, CamposPorCodigo) {
  EXPECT_EQ(Info_Quantidade_Campos("C040"), 10);
  EXPECT_EQ(Info_Quantidade_Campos("W250"), 26);
  EXPECT_EQ(Info_Quantidade_Campos("9900"), 0);
  EXPECT_EQ(Info_Quantidade_Campos("c040"), -1);
  EXPECT_EQ(Info_Quantidade_Campos("K357"), -1);
  EXPECT_EQ(Info_Quantidade_Campos(nullptr), -1);
  EXPECT_EQ(Info_Maximo_Campo("C040", 1), 40);
  EXPECT_EQ(Info_Maximo_Campo("C040", 11), 0);
  EXPECT_EQ(Info_Maximo_Campo("C040", 0), 0);
  EXPECT_EQ(Info_Tipo_Campo("C040", 1), 1);
  EXPECT_EQ(Info_Tipo_Campo("C040", 2), 3);
  EXPECT_EQ(Info_Tipo_Campo("C040", 4), 2);
  EXPECT_EQ(Info_Tipo_Campo("9999", 1), 0);
  EXPECT_EQ(std::string(Info_Descricao_Campo("C040", 2)), cp("Data de Início da ECD "));
  EXPECT_EQ(Info_Descricao_Campo("C040", 11), nullptr);
}

class GravaRegistro : public Execucao {};

// Separates -3, a call that does not fit any writer (wrong count, unknown code, null pointer),
// from -1, the writer's own refusal. A null array is accepted when the count is 0.
TEST_F(GravaRegistro, ChamaOEscritorDoCodigo) {
  inicia();
  const char *campos[] = {"0"};
  EXPECT_EQ(Grava_Registro("0001", campos, 1), 0);
  EXPECT_EQ(Grava_Registro("0001", campos, 2), -3);
  EXPECT_EQ(Grava_Registro("ZZZZ", campos, 1), -3);
  EXPECT_EQ(Grava_Registro("0001", nullptr, 1), -3);
  EXPECT_EQ(Grava_Registro(nullptr, campos, 1), -3);
  const char *invalido[] = {"5"};
  EXPECT_EQ(Grava_Registro("C001", invalido, 1), -1);
  EXPECT_EQ(Grava_Registro("9900", nullptr, 0), 0);
  // Neither the -3 calls nor the refused C001 leave a line. The 9900 total counts its own four
  // lines.
  EXPECT_EQ(sped(), linhas({"|0001|0|", "|9900|0001|1|||", "|9900|9900|4|||", "|9900|9990|1|||",
                            "|9900|9999|1|||"}));
}

// Three null texts give three empty fields. The failed Inicia_SPED leaves the line already written
// in place.
TEST_F(GravaRegistro, TextoNuloValeComoVazio) {
  inicia();
  EXPECT_EQ(RegistroC051(nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Inicia_SPED(nullptr, nullptr), -1);
  EXPECT_EQ(sped(), "|C051||||\r\n");
}

} // namespace
