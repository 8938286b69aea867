// Outside a run every classic writer refuses the call: it answers -1, shows
// the guard message once through the caller's handler and leaves the output
// folder as it was, whether no run has used it yet or one has ended there.
#include <map>

#include "apoio.h"

using namespace teste;

namespace {

class BlocosSemExecucao : public Execucao {
protected:
  // Every file of the output folder with its bytes.
  std::map<std::string, std::string> conteudo() const {
    std::map<std::string, std::string> arquivos;
    for (const auto &arquivo : std::filesystem::directory_iterator(saida))
      arquivos[arquivo.path().filename().string()] = le_arquivo(arquivo.path());
    return arquivos;
  }
};

TEST_F(BlocosSemExecucao, CadaEscritorRecusaSemTocarArquivos) {
  const auto guarda =
      cp("-0   Função Inicia_SPED não foi chamada antes de chamar uma função de registro");
  const auto codigos = codigos_escritores();
  // The test covers every writer the library lists.
  EXPECT_EQ(static_cast<int32_t>(codigos.size()), Info_Quantidade_Registros());

  const struct {
    const char *nome;
    bool execucao_anterior; // a run first writes a line in the folder and ends
  } estados[] = {{"sem execução no teste", false}, {"depois de uma execução encerrada", true}};
  for (const auto &estado : estados) {
    SCOPED_TRACE(estado.nome);
    if (estado.execucao_anterior) {
      inicia();
      ASSERT_EQ(escreve("0001", {"0"}), 0);
      Finaliza_SPED();
    }
    const auto antes = conteudo();
    EXPECT_EQ(antes.empty(), !estado.execucao_anterior);
    for (const auto codigo : codigos) {
      SCOPED_TRACE(std::string(codigo));
      mensagens.clear();
      // Any fields do: past the guard, a call leaves its line or its
      // diagnostics, which the folder's comparison below would show.
      EXPECT_EQ(escreve(codigo, repete(static_cast<std::size_t>(aridade(codigo)), "")), -1);
      EXPECT_EQ(mensagens, std::vector<std::string>{guarda});
    }
    EXPECT_EQ(conteudo(), antes);
  }
}

} // namespace
