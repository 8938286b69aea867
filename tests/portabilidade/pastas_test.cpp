// Windows: folders given as Delphi's ExtractFilePath gives them, ending in a
// separator, are accepted; paths are joined with "\".
#include "../apoio.h"

using namespace teste;

namespace {

// Opens runs with the same folders spelled with different endings, then checks the file written
// and the exact message text.
class PastasWindows : public Execucao {};

TEST_F(PastasWindows, SeparadorNoFimDaPastaEAceito) {
  for (const char *fim : {"", "\\", "/"}) {
    SCOPED_TRACE(std::string("pasta terminada em \"") + fim + "\"");
    const std::string pasta_saida = saida.string() + fim, pasta_entrada = entrada.string() + fim;
    ASSERT_EQ(Inicia_SPED(pasta_saida.c_str(), pasta_entrada.c_str()), 0);
    EXPECT_EQ(Registro0001("0"), 0);
    EXPECT_EQ(vCOD_PAIS("105|"), 1); // the tables are read through the joined path
    // Closes the run before its file is read, so the next ending can open a new one in the same
    // folder.
    Finaliza_SPED();
    EXPECT_EQ(sped(), "|0001|0|\r\n");
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
  }
}

TEST_F(PastasWindows, MensagensMostramOCaminhoComBarraInvertida) {
  // Only the second case gets as far as this missing table: the first expects a single message,
  // about the output folder, which is checked earlier.
  std::filesystem::remove(entrada / "ncm.res");
  // Joining adds a separator even after a final one, so "falta\" is reported as "falta\\".
  const struct {
    std::string saida, entrada, mensagem;
  } casos[] = {
      {saida.string() + "\\falta\\", entrada.string(),
       cp("Erro. Diretório de saída informado inexistente. ") + saida.string() + "\\falta\\\\"},
      {saida.string(), entrada.string() + "\\",
       "Erro. O arquivo de entrada NCM.RES n\xe3o foi encontrado em " + entrada.string() +
           "\\\\ncm.res"},
  };
  for (const auto &caso : casos) {
    mensagens.clear();
    EXPECT_EQ(Inicia_SPED(caso.saida.c_str(), caso.entrada.c_str()), -2);
    EXPECT_EQ(mensagens, std::vector<std::string>{caso.mensagem});
  }
}

} // namespace
