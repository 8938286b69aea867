// `fiscarel gerar` when its outputs cannot be written or stand in for its input.
#include <sstream>

#include "apoio.h"
#include "comandos.h"

using namespace teste;
namespace fs = std::filesystem;

namespace {

// Runs `gerar` inside the test process and checks what it returns, prints and leaves on disk when
// an output cannot be written or is also the input. Each test prepares the folders that come from
// `Execucao`, calls `gera`, and compares the captured texts with the expected ones. A write
// failure ends the run at the line where it occurs but still yields a summary; an input that is
// one of the outputs is refused with no summary at all.
struct Resultado {
  int codigo;
  std::string saida, erros;
};

// The fourth field, 0004, is the layout that the summaries report as `Leiaute: 0004`.
const std::string abertura =
    "|0000|LECF|0004|11222333000181|EMPRESA EXEMPLO LTDA|0|0|||01012025|31122025|N||0||";
const std::string recusada = "|0930|MARIA|11111111112|203||||"; // wrong check digits

class FerramentaSaidas : public Execucao {
protected:
  // `entrada` is the folder passed as `--tabelas`; the file to be read is `arquivo`. Both streams
  // are local to the call, so no text carries over from one run to the next.
  Resultado gera(const fs::path &arquivo, const fs::path &pasta) {
    std::ostringstream saida_padrao, erros;
    ferramenta::Saidas saidas{saida_padrao, erros, false};
    const int codigo = ferramenta::executa(
        {"gerar", arquivo.string(), "--saida", pasta.string(), "--tabelas", entrada.string()},
        saidas);
    return {codigo, saida_padrao.str(), erros.str()};
  }
};

TEST_F(FerramentaSaidas, PastaQueNaoPodeSerGravadaSai2ComResumoVerdadeiro) {
  // Nothing can be created in /proc/self, not even by root.
  const fs::path pasta = "/proc/self";
  const auto arquivo = raiz / "entrada.txt";
  grava_arquivo(arquivo, linhas({abertura, "|0001|0|", "|0990|3|"}));
  const auto resultado = gera(arquivo, pasta);
  EXPECT_EQ(resultado.codigo, 2);
  // The order matters: the failed write, the record lost by it, the stop, and last the log, which
  // is still attempted after the run has been interrupted.
  EXPECT_EQ(resultado.erros,
            "fiscarel: Erro ao tentar escrever no arquivo /proc/self/SPEDECF.txt\n"
            "linha 1: registro 0000 não gravado: SPEDECF.txt não pôde ser gravado\n"
            "fiscarel: geração interrompida na linha 1: um arquivo de saída não pôde ser "
            "gravado.\n"
            "fiscarel: Erro ao tentar escrever no arquivo /proc/self/log.txt\n");
  // Three lines are given but one is read, and the counts must add up to it: 0 accepted, 0
  // refused, 1 not written, 0 unreadable. The lost record is not counted as an import or
  // validation error, so erro.txt is reported as not created rather than as failed.
  EXPECT_EQ(resultado.saida,
            "Leiaute: 0004\n"
            "Registros lidos: 1\n"
            "  aceitos: 0 (com avisos: 0)\n"
            "  recusados: 0\n"
            "  não gravados: 1\n"
            "  ilegíveis: 0\n"
            "Erros de importação: 0\n"
            "Erros de validação: 0\n"
            "Avisos: 0\n"
            "A geração foi interrompida na linha 1: um arquivo de saída não pôde ser gravado.\n"
            "O bloco 9 não foi gravado por completo.\n"
            "Resultado: a geração não foi concluída: um arquivo de saída não pôde ser gravado.\n"
            "SPEDECF.txt: /proc/self/SPEDECF.txt (não pôde ser gravado)\n"
            "erro.txt: /proc/self/erro.txt (não criado: nenhum diagnóstico)\n"
            "log.txt: /proc/self/log.txt (não pôde ser gravado)\n");
}

TEST_F(FerramentaSaidas, FalhaNoMeioDaGeracaoParaNaLinhaEConta) {
  // erro.txt leads where no file can be created: the first diagnostics fail.
  fs::create_symlink("/proc/self/nao-existe/erro.txt", saida / "erro.txt");
  const auto arquivo = raiz / "entrada.txt";
  grava_arquivo(arquivo, linhas({abertura, recusada, "|0001|0|", "|0990|3|"}));
  const auto resultado = gera(arquivo, saida);
  EXPECT_EQ(resultado.codigo, 2);
  EXPECT_NE(resultado.erros.find("fiscarel: geração interrompida na linha 2"), std::string::npos)
      << resultado.erros;
  // The summary shows absolute paths without dot segments. This form does not resolve symbolic
  // links, so erro.txt appears under its name in the output folder and not under the link's
  // target.
  const auto pasta = fs::absolute(saida).lexically_normal();
  // Two lines read: 1 accepted plus 1 refused. The refused record still counts although its
  // diagnostic could not be saved, and no `não gravados` line is expected, unlike in the test
  // above.
  EXPECT_EQ(resultado.saida,
            "Leiaute: 0004\n"
            "Registros lidos: 2\n"
            "  aceitos: 1 (com avisos: 0)\n"
            "  recusados: 1\n"
            "  ilegíveis: 0\n"
            "Erros de importação: 1\n"
            "Erros de validação: 0\n"
            "Avisos: 0\n"
            "A geração foi interrompida na linha 2: um arquivo de saída não pôde ser gravado.\n"
            "O bloco 9 não foi gravado por completo.\n"
            "Resultado: a geração não foi concluída: um arquivo de saída não pôde ser gravado.\n"
            "SPEDECF.txt: " +
                (pasta / "SPEDECF.txt").string() + "\nerro.txt: " + (pasta / "erro.txt").string() +
                " (não pôde ser gravado)\nlog.txt: " + (pasta / "log.txt").string() + "\n");
  // SPEDECF.txt keeps just the line accepted before the stop, with nothing of block 9 after it.
  EXPECT_EQ(sped(), linhas({abertura}));
}

TEST_F(FerramentaSaidas, EntradaQueEUmaDasSaidasERecusada) {
  const std::string conteudo = linhas({abertura, "|0001|0|", "|0990|3|"});
  // The three cases reach an output by its plain path, by a path with `..` in it, and by a hard
  // link in another folder. Comparing path texts would catch only the first.
  struct Caso {
    const char *nome;
    fs::path entrada;
  } casos[] = {
      {"log.txt", saida / "log.txt"},
      {"erro.txt", saida / ".." / "saida" / "erro.txt"},
      {"SPEDECF.txt", raiz / "ligada.txt"}, // a second name of the same file
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.nome);
    grava_arquivo(saida / caso.nome, conteudo);
    // The link needs an existing file to point to, so it is made after the output has been
    // written.
    if (caso.entrada.filename() == "ligada.txt")
      fs::create_hard_link(saida / caso.nome, caso.entrada);
    const auto resultado = gera(caso.entrada, saida);
    EXPECT_EQ(resultado.codigo, 2);
    EXPECT_EQ(resultado.erros, "fiscarel: o arquivo de entrada é o " + std::string(caso.nome) +
                                   " da pasta de saída, que a geração substituiria; use outra "
                                   "pasta de saída.\n");
    EXPECT_EQ(resultado.saida, "");
    // The refusal must come before the output is opened for writing, or the user's input would be
    // lost.
    EXPECT_EQ(le_arquivo(saida / caso.nome), conteudo);
    // Clears the output so that the next case starts with its own file alone in the folder.
    fs::remove(saida / caso.nome);
  }
}

} // namespace
