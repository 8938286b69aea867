// `fiscarel gerar` when its outputs cannot be written or stand in for its
// input or its report, and when the run dies before its end.
#include <chrono>
#include <csignal>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apoio.h"
#include "comandos.h"
#include "falhas_arquivo.h"

using namespace teste;
namespace fs = std::filesystem;

namespace {

struct Resultado {
  int codigo;
  std::string saida, erros;
};

const std::string abertura =
    "|0000|LECF|0004|11222333000181|EMPRESA EXEMPLO LTDA|0|0|||01012025|31122025|N||0||";
const std::string recusada = "|0930|MARIA|11111111112|203||||"; // wrong check digits

// The report without the classic 9999's notes on the registers a return this
// small lacks, which each test's tiny input draws alike.
std::string sem_notas_do_9999(const std::string &erros) {
  std::string resto;
  for (std::size_t inicio = 0, fim; (fim = erros.find('\n', inicio)) != std::string::npos;
       inicio = fim + 1)
    if (erros.compare(inicio, 14, "9999: aviso: -") != 0)
      resto += erros.substr(inicio, fim + 1 - inicio);
  return resto;
}

class FerramentaSaidas : public Execucao {
protected:
  Resultado gera(const fs::path &arquivo, const fs::path &pasta, bool linha_a_linha = false) {
    std::ostringstream saida_padrao, erros;
    ferramenta::Saidas saidas{saida_padrao, erros, false};
    std::vector<std::string> argumentos = {"gerar",        arquivo.string(), "--saida",
                                           pasta.string(), "--tabelas",      entrada.string()};
    if (linha_a_linha) argumentos.push_back("--linha-a-linha");
    const int codigo = ferramenta::executa(argumentos, saidas);
    return {codigo, saida_padrao.str(), erros.str()};
  }
};

// Line by line, the first line that cannot be written stops the run; in
// batches, the writes fail at the end, and every line they held, the
// computed block 9 included, counts as not written.
TEST_F(FerramentaSaidas, PastaQueNaoPodeSerGravadaSai2ComResumoVerdadeiro) {
  // Nothing can be created in /proc/self, not even by root.
  const fs::path pasta = "/proc/self";
  const auto arquivo = raiz / "entrada.txt";
  grava_arquivo(arquivo, linhas({abertura, "|0001|0|", "|0990|3|"}));
  struct Caso {
    bool linha_a_linha;
    std::string erros, saida;
  } casos[] = {
      {true,
       "fiscarel: Erro ao tentar escrever no arquivo /proc/self/SPEDECF.txt\n"
       "linha 1: registro 0000 não gravado: SPEDECF.txt não pôde ser gravado\n"
       "fiscarel: geração interrompida na linha 1: um arquivo de saída não pôde ser "
       "gravado.\n"
       "fiscarel: Erro ao tentar escrever no arquivo /proc/self/log.txt\n",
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
       "log.txt: /proc/self/log.txt (não pôde ser gravado)\n"},
      {false,
       "fiscarel: Erro ao tentar escrever no arquivo /proc/self/SPEDECF.txt\n"
       "fiscarel: 7 registro(s) aceito(s) desde a gravação anterior não foram gravados em "
       "/proc/self/SPEDECF.txt e contam como erros em log.txt.\n"
       "fiscarel: Erro ao tentar escrever no arquivo /proc/self/erro.txt\n"
       "fiscarel: Erro ao tentar escrever no arquivo /proc/self/log.txt\n",
       "Leiaute: 0004\n"
       "Registros lidos: 3\n"
       "  aceitos: 0 (com avisos: 0)\n"
       "  recusados: 0\n"
       "  não gravados: 3\n"
       "  ilegíveis: 0\n"
       "Erros de importação: 0\n"
       "Erros de validação: 0\n"
       "Avisos: 31\n" // the classic 9999's notes on the registers a return this small lacks
       "Um arquivo de saída não pôde ser gravado.\n"
       "O bloco 9 não foi gravado por completo.\n"
       "Resultado: a geração não foi concluída: um arquivo de saída não pôde ser gravado.\n"
       "SPEDECF.txt: /proc/self/SPEDECF.txt (não pôde ser gravado)\n"
       "erro.txt: /proc/self/erro.txt (não pôde ser gravado)\n"
       "log.txt: /proc/self/log.txt (não pôde ser gravado)\n"},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.linha_a_linha ? "linha a linha" : "em lote");
    const auto resultado = gera(arquivo, pasta, caso.linha_a_linha);
    EXPECT_EQ(resultado.codigo, 2);
    EXPECT_EQ(sem_notas_do_9999(resultado.erros), caso.erros);
    EXPECT_EQ(resultado.saida, caso.saida);
  }
}

TEST_F(FerramentaSaidas, FalhaNoMeioDaGeracaoParaNaLinhaEConta) {
  // erro.txt leads where no file can be created: the first diagnostics fail.
  fs::create_symlink("/proc/self/nao-existe/erro.txt", saida / "erro.txt");
  const auto arquivo = raiz / "entrada.txt";
  grava_arquivo(arquivo, linhas({abertura, recusada, "|0001|0|", "|0990|3|"}));
  const auto resultado = gera(arquivo, saida, true);
  EXPECT_EQ(resultado.codigo, 2);
  EXPECT_NE(resultado.erros.find("fiscarel: geração interrompida na linha 2"), std::string::npos)
      << resultado.erros;
  const auto pasta = fs::absolute(saida).lexically_normal();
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
  EXPECT_EQ(sped(), linhas({abertura}));
}

// In batches, erro.txt fails only when it is written at the end: the run goes
// through, SPEDECF.txt is whole, and the summary says which output failed.
TEST_F(FerramentaSaidas, ErroTxtEmLoteFalhaNoFimEOResumoDiz) {
  fs::create_symlink("/proc/self/nao-existe/erro.txt", saida / "erro.txt");
  const auto arquivo = raiz / "entrada.txt";
  grava_arquivo(arquivo, linhas({abertura, recusada, "|0001|0|", "|0990|3|"}));
  const auto resultado = gera(arquivo, saida);
  EXPECT_EQ(resultado.codigo, 2);
  const auto pasta = fs::absolute(saida).lexically_normal();
  EXPECT_EQ(sem_notas_do_9999(resultado.erros),
            "linha 2: 0930: erro de importação: -1   CNPJ ou CPF Inválido :: 11111111112|\n"
            "fiscarel: Erro ao tentar escrever no arquivo " +
                (saida / "erro.txt").string() + "\n");
  EXPECT_EQ(resultado.saida,
            "Leiaute: 0004\n"
            "Registros lidos: 4\n"
            "  aceitos: 3 (com avisos: 0)\n"
            "  recusados: 1\n"
            "  ilegíveis: 0\n"
            "Erros de importação: 1\n"
            "Erros de validação: 0\n"
            "Avisos: 31\n"
            "Um arquivo de saída não pôde ser gravado.\n"
            "Resultado: a geração não foi concluída: um arquivo de saída não pôde ser gravado.\n"
            "SPEDECF.txt: " +
                (pasta / "SPEDECF.txt").string() + "\nerro.txt: " + (pasta / "erro.txt").string() +
                " (não pôde ser gravado)\nlog.txt: " + (pasta / "log.txt").string() + "\n");
}

// A full disk stops a catalogue run at a line: what comes after it was never
// given, so the end of the run does not report it missing, and the
// validation stage, which needs the whole return, is not run.
TEST_F(FerramentaSaidas, DiscoCheioNoMeioNaoDaOQueVemDepoisComoAusente) {
  const auto exemplo = fs::path(FISCAREL_TABELAS) / ".." / "lucro-real-anual-0012.txt";
  Falhas_Arquivo falhas;
  // SPEDECF.txt takes 20 lines, then the disk is full.
  std::vector<Passo> passos(20, parcial(1 << 20));
  passos.push_back(falha(ENOSPC));
  falhas.escritas("SPEDECF.txt", passos);
  std::ostringstream saida_padrao, erros;
  ferramenta::Saidas saidas{saida_padrao, erros, false};
  const int codigo = ferramenta::executa({"gerar", exemplo.string(), "--saida", saida.string(),
                                          "--tabelas", FISCAREL_TABELAS, "--linha-a-linha"},
                                         saidas);
  EXPECT_EQ(codigo, 2);
  EXPECT_EQ(erros.str(),
            "fiscarel: Erro ao tentar escrever no arquivo " + (saida / "SPEDECF.txt").string() +
                "\n"
                "linha 21: registro J050 não gravado: SPEDECF.txt não pôde ser gravado\n"
                "fiscarel: geração interrompida na linha 21: um arquivo de saída não pôde ser "
                "gravado.\n");
  const auto pasta = fs::absolute(saida).lexically_normal();
  EXPECT_EQ(saida_padrao.str(),
            "Leiaute: 0012\n"
            "Registros lidos: 21\n"
            "  aceitos: 20 (com avisos: 0)\n"
            "  recusados: 0\n"
            "  não gravados: 1\n"
            "  ilegíveis: 0\n"
            "Erros de importação: 0\n"
            "Erros de validação: 0\n"
            "Avisos: 0\n"
            "Etapa de validação: não feita: a leitura parou na linha 21, onde a geração foi "
            "interrompida.\n"
            "A geração foi interrompida na linha 21: um arquivo de saída não pôde ser gravado.\n"
            "O bloco 9 não foi gravado por completo.\n"
            "Resultado: a geração não foi concluída: um arquivo de saída não pôde ser gravado.\n"
            "SPEDECF.txt: " +
                (pasta / "SPEDECF.txt").string() +
                " (incompleto: não pôde ser gravado)\nerro.txt: " + (pasta / "erro.txt").string() +
                " (não criado: nenhum diagnóstico)\nlog.txt: " + (pasta / "log.txt").string() +
                "\n");
  EXPECT_EQ(Info_Geracao_Concluida(), -1);
}

TEST_F(FerramentaSaidas, EntradaQueEUmaDasSaidasERecusada) {
  const std::string conteudo = linhas({abertura, "|0001|0|", "|0990|3|"});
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
    if (caso.entrada.filename() == "ligada.txt")
      fs::create_hard_link(saida / caso.nome, caso.entrada);
    const auto resultado = gera(caso.entrada, saida);
    EXPECT_EQ(resultado.codigo, 2);
    EXPECT_EQ(resultado.erros, "fiscarel: o arquivo de entrada é o " + std::string(caso.nome) +
                                   " da pasta de saída, que a geração substituiria; use outra "
                                   "pasta de saída.\n");
    EXPECT_EQ(resultado.saida, "");
    EXPECT_EQ(le_arquivo(saida / caso.nome), conteudo);
    fs::remove(saida / caso.nome);
  }
}

// A report must not take the place of the input nor of an output of the run
// (the same file after links are resolved): refused before anything is
// written, as the input is.
TEST_F(FerramentaSaidas, RelatorioQueEAEntradaOuUmaSaidaERecusado) {
  const auto arquivo = raiz / "entrada.txt";
  const std::string conteudo = linhas({abertura, "|0001|0|", "|0990|3|"});
  grava_arquivo(arquivo, conteudo);
  const std::string anterior = "|0000|do ano anterior|\r\n";
  grava_arquivo(saida / "SPEDECF.txt", anterior);
  fs::create_symlink(arquivo, raiz / "ligada.html");
  fs::create_symlink(saida / "log.txt", raiz / "log.html"); // to an output not there yet
  const std::string t = entrada.string(), s = saida.string();
  const auto entrada_msg = [](const fs::path &relatorio) {
    return "fiscarel: o relatório " + relatorio.string() +
           " é o arquivo de entrada, que ele substituiria; grave o relatório em outro "
           "arquivo.\n";
  };
  const auto saida_msg = [](const fs::path &relatorio, const char *nome) {
    return "fiscarel: o relatório " + relatorio.string() + " é o " + nome +
           " da pasta de saída, que a geração grava; grave o relatório em outro arquivo.\n";
  };
  struct Caso {
    std::vector<std::string> argumentos;
    std::string erros;
  } casos[] = {
      {{"conferir", arquivo.string(), "--tabelas", t, "--relatorio", arquivo.string()},
       entrada_msg(arquivo)},
      {{"conferir", arquivo.string(), "--tabelas", t, "--formato", "json", "--relatorio",
        (raiz / "ligada.html").string()},
       entrada_msg(raiz / "ligada.html")},
      {{"gerar", arquivo.string(), "--saida", s, "--tabelas", t, "--relatorio", arquivo.string()},
       entrada_msg(arquivo)},
      {{"gerar", arquivo.string(), "--saida", s, "--tabelas", t, "--relatorio",
        (saida / "SPEDECF.txt").string()},
       saida_msg(saida / "SPEDECF.txt", "SPEDECF.txt")},
      {{"gerar", arquivo.string(), "--saida", s, "--tabelas", t, "--relatorio",
        (saida / ".." / "saida" / "erro.txt").string()},
       saida_msg(saida / ".." / "saida" / "erro.txt", "erro.txt")},
      {{"gerar", arquivo.string(), "--saida", s, "--tabelas", t, "--relatorio",
        (raiz / "log.html").string()},
       saida_msg(raiz / "log.html", "log.txt")},
      {{"conferir", arquivo.string(), "--tabelas", t, "--relatorio",
        (entrada / "pais.res").string()},
       "fiscarel: o relatório " + (entrada / "pais.res").string() +
           " é a tabela pais.res de --tabelas, que a ferramenta lê; grave o relatório em outro "
           "arquivo.\n"},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.erros);
    std::ostringstream saida_padrao, erros;
    ferramenta::Saidas saidas{saida_padrao, erros, false};
    EXPECT_EQ(ferramenta::executa(caso.argumentos, saidas), 2);
    EXPECT_EQ(erros.str(), caso.erros);
    EXPECT_EQ(saida_padrao.str(), "");
    EXPECT_EQ(le_arquivo(arquivo), conteudo);
    EXPECT_EQ(le_arquivo(saida / "SPEDECF.txt"), anterior);
    EXPECT_FALSE(existe("erro.txt"));
    EXPECT_FALSE(existe("log.txt"));
    EXPECT_TRUE(le_arquivo(entrada / "pais.res").starts_with("PAIS;NOME\r\n"));
  }
}

std::set<std::string> nomes_em(const fs::path &pasta) {
  std::set<std::string> nomes;
  for (const auto &item : fs::directory_iterator(pasta))
    nomes.insert(item.path().filename().string());
  return nomes;
}

// A run killed halfway leaves last year's files as they were: the tool writes
// into a temporary folder inside the output folder and moves the files into
// place only when the run ends. What the killed run left is known by its name
// and removed by the next run.
TEST_F(FerramentaSaidas, GeracaoMortaDeixaOsArquivosAnteriores) {
  const std::string sped_anterior = "|0000|do ano anterior|\r\n", log_anterior = "log anterior\r\n";
  grava_arquivo(saida / "SPEDECF.txt", sped_anterior);
  grava_arquivo(saida / "log.txt", log_anterior);
  const auto antes = nomes_em(saida);
  // The child reads a FIFO in blocks of 64 KiB: it takes the first block of
  // the lines given and waits for the next.
  const auto fifo = raiz / "entrada.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const pid_t filho = fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    alarm(60);
    std::ostringstream saida_padrao, erros;
    ferramenta::Saidas saidas{saida_padrao, erros, false};
    _exit(ferramenta::executa(
        {"gerar", fifo.string(), "--saida", saida.string(), "--tabelas", entrada.string()},
        saidas));
  }
  {
    // Whatever happens, the child ends with the block; a child that ended
    // early makes no reader, and the writes do not wait for one.
    struct Fim_Do_Filho {
      pid_t filho;
      void (*sigpipe)(int) = std::signal(SIGPIPE, SIG_IGN);
      int estado = 0;
      ~Fim_Do_Filho() {
        if (filho > 0) {
          kill(filho, SIGKILL);
          waitpid(filho, &estado, 0);
        }
        std::signal(SIGPIPE, sigpipe);
      }
    } fim{filho};
    int escrita = -1;
    for (int i = 0; i < 1000 && escrita < 0; ++i) {
      escrita = open(fifo.c_str(), O_WRONLY | O_NONBLOCK); // fails while there is no reader
      if (escrita < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GE(escrita, 0) << "a geração não abriu a entrada";
    fcntl(escrita, F_SETFL, 0);
    const auto conteudo =
        linhas(junta({{abertura, "|0001|0|"}, repete(4000, "|0930|JOAO|52998224725|900||||")}));
    for (std::size_t escrito = 0; escrito < conteudo.size();) {
      const auto n = write(escrita, conteudo.data() + escrito, conteudo.size() - escrito);
      if (n <= 0) break;
      escrito += static_cast<std::size_t>(n);
    }
    // Until the run has begun in the folder, then a moment for the lines.
    for (int i = 0; i < 1000 && nomes_em(saida) == antes; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(filho, SIGKILL);
    ASSERT_EQ(waitpid(filho, &fim.estado, 0), filho);
    EXPECT_TRUE(WIFSIGNALED(fim.estado) && WTERMSIG(fim.estado) == SIGKILL);
    fim.filho = 0; // ended and reaped
    close(escrita);
  }
  EXPECT_EQ(le_arquivo(saida / "SPEDECF.txt"), sped_anterior);
  EXPECT_EQ(le_arquivo(saida / "log.txt"), log_anterior);
  EXPECT_FALSE(existe("erro.txt"));
  const auto depois = nomes_em(saida);
  EXPECT_NE(depois, antes); // the killed run's leftover
  for (const auto &nome : depois)
    if (!antes.contains(nome)) {
      EXPECT_TRUE(nome.starts_with(".fiscarel-temporario-")) << nome;
    }

  const auto arquivo = raiz / "entrada.txt";
  grava_arquivo(arquivo, linhas({abertura, "|0001|0|", "|0990|3|"}));
  const auto resultado = gera(arquivo, saida);
  EXPECT_EQ(resultado.codigo, 0) << resultado.erros;
  EXPECT_EQ(nomes_em(saida), (std::set<std::string>{"SPEDECF.txt", "erro.txt", "log.txt"}));
  EXPECT_TRUE(sped().starts_with(abertura + "\r\n|0001|0|\r\n|0990|3|\r\n|9001|0|\r\n")) << sped();
  // The files it replaced are noted in erro.txt, as the library notes them.
  EXPECT_TRUE(erro().find("O arquivo de SPED previamente existente") != std::string::npos)
      << erro();
  EXPECT_TRUE(log().find("log anterior") == std::string::npos) << log();

  // A run without findings in a folder of its own leaves no erro.txt.
  const auto outra = raiz / "outra";
  fs::create_directory(outra);
  std::ostringstream saida_padrao, erros;
  ferramenta::Saidas saidas{saida_padrao, erros, false};
  EXPECT_EQ(ferramenta::executa({"gerar", FISCAREL_TABELAS "/../isenta-0012.txt", "--saida",
                                 outra.string(), "--tabelas", FISCAREL_TABELAS},
                                saidas),
            0)
      << erros.str();
  EXPECT_EQ(nomes_em(outra), (std::set<std::string>{"SPEDECF.txt", "log.txt"}));
}

} // namespace
