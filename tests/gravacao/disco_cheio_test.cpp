// A real full disk: a small tmpfs, mounted when the tests run as root.
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "apoio.h"

using namespace teste;

namespace {

const std::vector<std::string> campos_k155 = {"1.01.01.01", "CC1",    "1000,00", "D",
                                              "500,00",     "200,00", "1300,00", "D"};
const std::string linha_k155 = "|K155|1.01.01.01|CC1|1000,00|D|500,00|200,00|1300,00|D|\r\n";

class Disco_Cheio : public Execucao {
protected:
  void SetUp() override {
    Execucao::SetUp();
    if (geteuid() != 0) GTEST_SKIP() << "Só como root: o teste monta um tmpfs.";
    const auto disco = raiz / "disco";
    std::filesystem::create_directories(disco);
    if (mount("tmpfs", disco.c_str(), "tmpfs", 0, "size=64k") != 0)
      GTEST_SKIP() << "Não foi possível montar um tmpfs: " << std::strerror(errno);
    saida = disco;
    montado_ = true;
  }

  void TearDown() override {
    Finaliza_SPED();
    if (montado_) umount2(saida.c_str(), MNT_DETACH);
    Execucao::TearDown();
  }

  // Fills the disk, then frees one page: the next writes fit only in part.
  void enche_deixando_uma_pagina() {
    const auto enchimento = saida / "enchimento";
    {
      std::ofstream arquivo(enchimento, std::ios::binary);
      const std::string bloco(4096, 'x');
      while (arquivo.write(bloco.data(), static_cast<std::streamsize>(bloco.size())))
        arquivo.flush();
    }
    std::filesystem::resize_file(enchimento, std::filesystem::file_size(enchimento) - 4096);
  }

private:
  bool montado_ = false;
};

TEST_F(Disco_Cheio, LinhaQueNaoCabeEDesfeitaEAsSeguintesSaemInteiras) {
  inicia();
  enche_deixando_uma_pagina();
  std::string aceitas;
  int32_t resultado = 0;
  for (int i = 0; i < 200 && resultado == 0; ++i) { // 200 lines are over a page
    resultado = escreve("K155", campos_k155);
    if (resultado == 0) aceitas += linha_k155;
  }
  EXPECT_EQ(resultado, -1);
  EXPECT_EQ(sped(), aceitas); // whole lines only, none cut at the end of the disk
  EXPECT_EQ(mensagens, std::vector<std::string>{"Erro ao tentar escrever no arquivo " +
                                                (saida / "SPEDECF.txt").string()});

  // Space comes back: the next line follows the last whole one.
  std::filesystem::remove(saida / "enchimento");
  EXPECT_EQ(escreve("K155", campos_k155), 0);
  EXPECT_EQ(sped(), aceitas + linha_k155);
}

// Batched, a batch the disk cannot hold is taken back whole: none of its
// lines, not even the ones that would have fitted, stays in the file.
TEST_F(Disco_Cheio, LoteQueNaoCabeEDesfeitoInteiro) {
  ASSERT_EQ(Define_Modo_Gravacao(FISCAREL_GRAVACAO_LOTE), 0);
  inicia();
  enche_deixando_uma_pagina();
  int chamadas = 0;
  int32_t resultado = 0;
  while (resultado == 0 && chamadas < 5000) { // a batch is about 1,100 lines
    resultado = escreve("K155", campos_k155);
    ++chamadas;
  }
  EXPECT_EQ(resultado, -1);
  EXPECT_EQ(sped(), "");
  EXPECT_EQ(Info_Registros_Nao_Gravados(), chamadas);
  EXPECT_EQ(mensagens.size(), 2u);
  EXPECT_EQ(mensagens.at(0),
            "Erro ao tentar escrever no arquivo " + (saida / "SPEDECF.txt").string());

  std::filesystem::remove(saida / "enchimento");
  EXPECT_EQ(escreve("K155", campos_k155), 0);
  Finaliza_SPED();
  EXPECT_EQ(sped(), linha_k155);
  EXPECT_NE(log().find("Registro K155\t1\t0\t" + std::to_string(chamadas) + "\t"),
            std::string::npos)
      << log();
}

} // namespace
