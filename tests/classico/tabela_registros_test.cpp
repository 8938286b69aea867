// The register catalog: lookup, set-up and counters.
#include "apoio.h"
#include "classico/tabela_registros.h"
#include "geracao/ciclo.h"

using namespace teste;

namespace {

// Checks the register catalog once a run has opened: lookup by code, blocks, occurrences,
// mandatory flags and counters. Tabela_Registros is shared, writable state, so each test opens a
// run before looking at it, and the last one sets a counter by hand to see whether it survives a
// start that fails.
class Catalogo : public Execucao {};

TEST_F(Catalogo, IndiceRegistro) {
  inicia();
  // Only the exact code matches: lower-case c040 and the longer C0400 answer 0, which is also the
  // position of the table's blank entry.
  const std::pair<const char *, int> casos[] = {
      {"C040", 11}, {"9999", 176}, {"U100", 104}, {"U030", 105}, {"0000", 1},
      {"c040", 0},  {"C0400", 0},  {"", 0},       {"Z999", 0},   {"K357", 44}};
  for (const auto &[codigo, posicao] : casos)
    EXPECT_EQ(fiscarel::classico::Indice_Registro(codigo), posicao) << codigo;
}

TEST_F(Catalogo, ConfiguracaoDoInicio) {
  inicia();
  const auto &tabela = fiscarel::classico::Tabela_Registros;
  std::vector<std::string> obrigatorios;
  for (const auto &registro : tabela) {
    EXPECT_EQ(registro.Qtd_OK + registro.Qtd_Erros + registro.Qtd_Obs, 0);
    if (registro.Obrigatorio) obrigatorios.push_back(registro.Codigo);
  }
  EXPECT_EQ(obrigatorios.size(), 38u);
  EXPECT_EQ(obrigatorios.front(), "0000");
  EXPECT_EQ(obrigatorios.back(), "9999");
  EXPECT_EQ(tabela[0].Codigo, "");
  EXPECT_EQ(tabela[0].Bloco, "");
  EXPECT_EQ(tabela[fiscarel::classico::Indice_Registro("0930")].Bloco, "0");
  EXPECT_EQ(tabela[fiscarel::classico::Indice_Registro("Y800")].Bloco, "Y");
  EXPECT_EQ(tabela[fiscarel::classico::Indice_Registro("0930")].Ocorrencia, "2:N");
  EXPECT_EQ(tabela[fiscarel::classico::Indice_Registro("L300")].Ocorrencia, "0");
  EXPECT_EQ(tabela[fiscarel::classico::Indice_Registro("E990")].Ocorrencia, "1:1");
  EXPECT_EQ(tabela[fiscarel::classico::Indice_Registro("J001")].Ocorrencia, "1:1");
  for (int posicao : {0, 44, 106, 175})
    EXPECT_EQ(tabela[posicao].Ocorrencia, "") << posicao;
}

TEST_F(Catalogo, OcorrenciaUnicaPeloMaximo) {
  inicia();
  auto unica = [](const char *codigo) {
    return fiscarel::classico::Ocorrencia_Unica(
        fiscarel::classico::Tabela_Registros[fiscarel::classico::Indice_Registro(codigo)]);
  };
  for (const char *codigo : {"0000", "0990", "E990", "J001", "W100", "9001", "M365"})
    EXPECT_TRUE(unica(codigo)) << codigo;
  // K357 sits at position 44, whose occurrence is empty, and that counts as not unique, like "2:N"
  // for 0930 and "0" for L300.
  for (const char *codigo : {"W200", "W250", "W300", "0930", "C040", "L300", "K357"})
    EXPECT_FALSE(unica(codigo)) << codigo;
}

TEST_F(Catalogo, InicioFalhoMantemContadores) {
  inicia();
  fiscarel::classico::Tabela_Registros[3].Qtd_Erros = 4;
  Finaliza_SPED();
  // Without this table the next start answers -2, and the 4 set above must outlive both the end of
  // the run and that failure.
  std::filesystem::remove(entrada / "pais.res");
  EXPECT_EQ(Inicia_SPED(saida.string().c_str(), entrada.string().c_str()), -2);
  EXPECT_EQ(fiscarel::classico::Tabela_Registros[3].Qtd_Erros, 4);
}

} // namespace
