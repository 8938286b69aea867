// Writes are all or nothing: a line, a diagnostics block or the statistics
// that cannot be written whole are taken back, whatever the system call did.
#include <cerrno>

#include "apoio.h"
#include "falhas_arquivo.h"

using namespace teste;

namespace {

const std::vector<std::string> campos_k155 = {"1.01.01.01", "CC1",    "1000,00", "D",
                                              "500,00",     "200,00", "1300,00", "D"};
const std::string linha_0001 = "|0001|0|\r\n";
const std::string linha_k155 = "|K155|1.01.01.01|CC1|1000,00|D|500,00|200,00|1300,00|D|\r\n";
const std::string linha_k001 = "|K001|0|\r\n";

class Escrita : public Execucao {
protected:
  std::string falha_ao_escrever(const char *arquivo) const {
    return "Erro ao tentar escrever no arquivo " + (saida / arquivo).string();
  }
  std::vector<std::string> campos_recusados() const {
    auto campos = campos_k155;
    campos[3] = "X"; // not D or C
    return campos;
  }
};

TEST_F(Escrita, LinhaQueNaoPodeSerGravadaInteiraEDesfeita) {
  for (const auto &caso : falhas_de_gravacao()) {
    SCOPED_TRACE(caso.nome);
    inicia();
    ASSERT_EQ(escreve("0001", {"0"}), 0);
    mensagens.clear();
    {
      Falhas_Arquivo falhas;
      falhas.escritas("SPEDECF.txt", caso.passos);
      if (caso.fechamento_falha) falhas.fechamento_falha("SPEDECF.txt");
      EXPECT_EQ(escreve("K155", campos_k155), caso.gravado ? 0 : -1);
    }
    EXPECT_EQ(escreve("K001", {"0"}), 0);
    EXPECT_EQ(sped(), linha_0001 + (caso.gravado ? linha_k155 : "") + linha_k001);
    EXPECT_EQ(mensagens, caso.gravado ? std::vector<std::string>{}
                                      : std::vector{falha_ao_escrever("SPEDECF.txt")});
    Finaliza_SPED();
    // The line that could not be written counts as rejected.
    EXPECT_NE(log().find(caso.gravado ? "Registro K155\t1\t0\t0\t" : "Registro K155\t0\t0\t1\t"),
              std::string::npos);
  }
}

TEST_F(Escrita, BlocoDeDiagnosticoQueNaoPodeSerGravadoEDesfeito) {
  inicia();
  EXPECT_EQ(escreve("K155", campos_recusados()), -1);
  const std::string bloco = erro();
  ASSERT_FALSE(bloco.empty());
  {
    Falhas_Arquivo falhas;
    falhas.escritas("erro.txt", {parcial(20), falha(ENOSPC)});
    EXPECT_EQ(escreve("K155", campos_recusados()), -1);
  }
  EXPECT_EQ(erro(), bloco);
  EXPECT_EQ(escreve("K155", campos_recusados()), -1);
  EXPECT_EQ(erro(), bloco + bloco);
  EXPECT_EQ(mensagens, std::vector{falha_ao_escrever("erro.txt")});
}

TEST_F(Escrita, EstatisticasQueNaoPodemSerGravadasSaoDesfeitas) {
  inicia();
  ASSERT_EQ(escreve("0001", {"0"}), 0);
  Falhas_Arquivo falhas;
  falhas.escritas("log.txt", {parcial(30), falha(ENOSPC)});
  Finaliza_SPED();
  EXPECT_EQ(log(), "");
  EXPECT_EQ(mensagens, std::vector{falha_ao_escrever("log.txt")});
}

// When the partial write cannot be cut off either, the file is damaged: it
// takes nothing more in this run, so no later call reports success on it.
TEST_F(Escrita, ArquivoDanificadoNaoRecebeMaisNadaNaExecucao) {
  inicia();
  ASSERT_EQ(escreve("0001", {"0"}), 0);
  mensagens.clear();
  {
    Falhas_Arquivo falhas;
    falhas.escritas("SPEDECF.txt", {parcial(10), falha(ENOSPC)});
    falhas.truncamento_falha();
    EXPECT_EQ(escreve("K155", campos_k155), -1);
  }
  const std::string danificado = linha_0001 + linha_k155.substr(0, 10);
  EXPECT_EQ(sped(), danificado);
  EXPECT_EQ(escreve("K001", {"0"}), -1);
  EXPECT_EQ(sped(), danificado);
  EXPECT_EQ(mensagens, (std::vector<std::string>{
                           cp("Erro. Não foi possível desfazer a gravação incompleta no arquivo ") +
                               (saida / "SPEDECF.txt").string() +
                               cp("; ele não recebe mais nada nesta geração."),
                           falha_ao_escrever("SPEDECF.txt"), falha_ao_escrever("SPEDECF.txt")}));

  // A new run replaces the damaged file and writes again.
  Finaliza_SPED();
  inicia();
  EXPECT_EQ(escreve("0001", {"0"}), 0);
  EXPECT_EQ(sped(), linha_0001);
}

} // namespace
