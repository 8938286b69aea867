// Run lifecycle, emission and statistics of the core.
#include "apoio.h"
#include "base/arquivos.h"
#include "base/execucao.h"
#include "base/rastro.h"
#include "classico/conclusao.h"
#include "classico/tabela_registros.h"
#include "geracao/ciclo.h"
#include "geracao/estatisticas.h"

using namespace teste;

namespace {

// A call made outside a run sends this text to the message handler. cp() is applied to expected
// messages with accented letters; where it is not used, the letter is written as a single byte, as
// in "n\xe3o" further down, so the comparison is byte by byte.
const std::string guarda =
    cp("-0   Função Inicia_SPED não foi chamada antes de chamar uma função de registro");

class Ciclo : public Execucao {};

// The version is available both before a run is opened and while one is open, with the same
// answer.
TEST_F(Ciclo, VersaoNaoPrecisaDeExecucao) {
  EXPECT_EQ(Info_Versao(), FISCAREL_VERSAO);
  inicia();
  EXPECT_EQ(Info_Versao(), FISCAREL_VERSAO);
}

// An open run makes a new start answer -1 before it resets anything. The 5 set by hand would read
// 0 if the refused start had cleared the counters; only the start after Finaliza_SPED does that.
TEST_F(Ciclo, SegundoInicioRetornaMenosUmENadaMuda) {
  inicia();
  fiscarel::classico::Tabela_Registros[1].Qtd_OK = 5;
  EXPECT_EQ(Inicia_SPED(saida.string().c_str(), entrada.string().c_str()), -1);
  EXPECT_EQ(fiscarel::classico::Tabela_Registros[1].Qtd_OK, 5);
  Finaliza_SPED();
  inicia();
  EXPECT_EQ(fiscarel::classico::Tabela_Registros[1].Qtd_OK, 0);
}

// The start removes all three old files, then records one note for each in a new erro.txt. That is
// why erro.txt is the one file not checked for absence here.
TEST_F(Ciclo, ArquivosAnterioresSaoSubstituidosComNotas) {
  grava_arquivo(saida / "SPEDECF.txt", "velho");
  grava_arquivo(saida / "erro.txt", "velho");
  grava_arquivo(saida / "log.txt", "velho");
  inicia();
  EXPECT_FALSE(existe("SPEDECF.txt"));
  EXPECT_FALSE(existe("log.txt"));
  const std::string nota = "\t  \tO arquivo de %s previamente existente foi substituído pelo "
                           "novo arquivo gerado.";
  // The file kind is filled in before cp() converts the whole text, and the 200 bytes leave ample
  // room for the longest note.
  auto nota_de = [&](const char *tipo) {
    char texto[200];
    std::snprintf(texto, sizeof texto, nota.c_str(), tipo);
    return cp(texto);
  };
  // The notes belong to no record, so a blank line stands where other blocks have their REGISTRO
  // heading. Their order is fixed: SPED, ERRO, LOG.
  EXPECT_EQ(erro(), linhas({"", "", cp("\tObservação do Registro:"), nota_de("SPED"),
                            nota_de("ERRO"), nota_de("LOG")}));
  // Replacing old files is reported in erro.txt only, never through the message handler.
  EXPECT_TRUE(mensagens.empty());
}

// With nothing to replace there are no notes, and erro.txt is created only when there is something
// to put in it.
TEST_F(Ciclo, InicioEmPastaLimpaNaoCriaErro) {
  inicia();
  EXPECT_FALSE(existe("erro.txt"));
}

TEST_F(Ciclo, InicioFalhoNaoDeixaExecucaoAberta) {
  const auto saida_txt = saida.string(), entrada_txt = entrada.string();
  const std::string barra(1, fiscarel::separador_caminho);
  struct Caso {
    // `apagar` names the table to take away before the start; it is empty when the fault is in one
    // of the folders.
    std::string saida, entrada, apagar, mensagem;
  } casos[] = {
      {saida_txt + barra + "nao-existe", entrada_txt, "",
       cp("Erro. Diretório de saída informado inexistente. ") + saida_txt + barra + "nao-existe" +
           barra},
      {saida_txt, entrada_txt + barra + "nao-existe", "",
       cp("Erro. Diretório de entrada informado inexistente. ") + entrada_txt + barra +
           "nao-existe" + barra},
      {saida_txt, entrada_txt, "cfop.res",
       "Erro. O arquivo de entrada CFOP.RES n\xe3o foi encontrado em " + entrada_txt + barra +
           "cfop.res"},
      {saida_txt, entrada_txt, "municipio.res",
       "Erro. O arquivo de entrada MUNICIPIO.RES n\xe3o foi encontrado em " + entrada_txt + barra +
           "municipio.res"},
      {saida_txt, entrada_txt, "ncm.res",
       "Erro. O arquivo de entrada NCM.RES n\xe3o foi encontrado em " + entrada_txt + barra +
           "ncm.res"},
      {saida_txt, entrada_txt, "pais.res",
       "Erro. O arquivo de entrada PAIS.RES n\xe3o foi encontrado em " + entrada_txt + barra +
           "pais.res"},
  };
  grava_arquivo(saida / "SPEDECF.txt", "velho");
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    // A first run raises a counter that a failed start must leave alone.
    inicia();
    fiscarel::classico::Tabela_Registros[1].Qtd_OK = 3;
    fiscarel::Iniciado = false; // ends without a log, keeping the counters
    std::string guardado;
    if (!caso.apagar.empty()) {
      // The table's content is kept so that it can be put back at the end of the case. Otherwise
      // the next case would have two tables missing and might report the wrong one.
      guardado = le_arquivo(entrada / caso.apagar);
      std::filesystem::remove(entrada / caso.apagar);
    }
    mensagens.clear();
    EXPECT_EQ(Inicia_SPED(caso.saida.c_str(), caso.entrada.c_str()), -2);
    EXPECT_EQ(mensagens, std::vector<std::string>{caso.mensagem});
    EXPECT_FALSE(fiscarel::Iniciado);
    EXPECT_EQ(fiscarel::classico::Tabela_Registros[1].Qtd_OK, 3);
    // A second attempt must fail with -2 again. If the first failure had left a run open, the
    // answer would be -1. This has to come before the table is restored, or the start would
    // succeed.
    EXPECT_EQ(Inicia_SPED(caso.saida.c_str(), caso.entrada.c_str()), -2);
    if (!caso.apagar.empty()) grava_arquivo(entrada / caso.apagar, guardado);
    grava_arquivo(saida / "SPEDECF.txt", "velho");
  }
  EXPECT_EQ(sped(), "velho");
}

TEST_F(Ciclo, ArquivoAnteriorQueNaoPodeSerRemovidoFalhaOInicio) {
  // A folder named like the output file exists but cannot be removed as a file.
  std::filesystem::create_directories(saida / "erro.txt" / "dentro");
  grava_arquivo(saida / "SPEDECF.txt", "velho");
  EXPECT_EQ(Inicia_SPED(saida.string().c_str(), entrada.string().c_str()), -2);
  EXPECT_FALSE(fiscarel::Iniciado);
  // A note about replacing SPEDECF.txt must not stay pending after the failure, or it would appear
  // in the first block of the next run.
  EXPECT_TRUE(fiscarel::Lista_Obs.empty());
  EXPECT_EQ(mensagens, std::vector<std::string>{cp("Erro. Não foi possível remover o arquivo ") +
                                                (saida / "erro.txt").string()});
}

TEST_F(Ciclo, PastaVaziaOuNulaEPastaAusente) {
  // The cases keep raw pointers into these strings, so they must be named variables that outlive
  // the loop; a temporary's c_str() would dangle.
  const auto saida_txt = saida.string(), entrada_txt = entrada.string();
  struct Caso {
    const char *saida, *entrada;
    std::string mensagem;
  } casos[] = {
      {nullptr, entrada_txt.c_str(), cp("Erro. Diretório de saída não informado.")},
      {"", entrada_txt.c_str(), cp("Erro. Diretório de saída não informado.")},
      {saida_txt.c_str(), nullptr, cp("Erro. Diretório de entrada não informado.")},
      {saida_txt.c_str(), "", cp("Erro. Diretório de entrada não informado.")},
  };
  // Null and empty folders get the same answer and the same message, which differs from the one
  // for a folder that does not exist.
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    mensagens.clear();
    const auto resultado = Inicia_SPED(caso.saida, caso.entrada);
    if (resultado == 0) fiscarel::Iniciado = false; // never write a log at the root
    EXPECT_EQ(resultado, -2);
    EXPECT_EQ(mensagens, std::vector<std::string>{caso.mensagem});
  }
}

// The start is all or nothing over its three files. Each name is blocked in turn because the
// position matters: with log.txt blocked, removing the files one by one would already have lost
// SPEDECF.txt and erro.txt before the failure.
TEST_F(Ciclo, InicioQueNaoPodeRemoverUmArquivoNaoRemoveNenhum) {
  const char *nomes[] = {"SPEDECF.txt", "erro.txt", "log.txt"};
  for (const char *preso : nomes) {
    SCOPED_TRACE(preso);
    // A folder with an entry stands where the output file would be.
    std::filesystem::create_directories(saida / preso / "dentro");
    // The names are compared as pointers, which works because `preso` is itself taken from
    // `nomes`.
    for (const char *nome : nomes)
      if (nome != preso) grava_arquivo(saida / nome, "velho");
    mensagens.clear();
    EXPECT_EQ(Inicia_SPED(saida.string().c_str(), entrada.string().c_str()), -2);
    EXPECT_FALSE(fiscarel::Iniciado);
    EXPECT_TRUE(fiscarel::Lista_Obs.empty());
    EXPECT_EQ(mensagens, std::vector<std::string>{cp("Erro. Não foi possível remover o arquivo ") +
                                                  (saida / preso).string()});
    for (const char *nome : nomes) {
      if (nome != preso) {
        EXPECT_EQ(le_arquivo(saida / nome), "velho") << nome;
      }
    }
    // The blocked folder has an entry, so it takes remove_all to clear it before the next name is
    // tried.
    std::filesystem::remove_all(saida);
    std::filesystem::create_directories(saida);
  }
}

// The C runtime removes an empty folder on POSIX systems only: on Windows the
// start fails, as for any output that cannot be removed, and removes nothing.
TEST_F(Ciclo, PastaVaziaComONomeDeUmArquivoESubstituida) {
  std::filesystem::create_directories(saida / "log.txt");
  grava_arquivo(saida / "SPEDECF.txt", "velho");
#ifdef _WIN32
  EXPECT_EQ(Inicia_SPED(saida.string().c_str(), entrada.string().c_str()), -2);
  EXPECT_EQ(le_arquivo(saida / "SPEDECF.txt"), "velho");
#else
  inicia();
  EXPECT_FALSE(existe("SPEDECF.txt"));
  EXPECT_FALSE(existe("log.txt"));
#endif
}

TEST_F(Ciclo, GuardaAntesDoInicioEDepoisDoFim) {
  EXPECT_FALSE(fiscarel::Verifica_Inicio());
  Trata_SPED("|0000|x|");
  // Two calls, two messages: Verifica_Inicio sends the message itself as well as returning false.
  EXPECT_EQ(mensagens, (std::vector<std::string>{guarda, guarda}));
  inicia();
  Finaliza_SPED();
  mensagens.clear();
  Trata_SPED("|0000|x|");
  EXPECT_EQ(mensagens, std::vector<std::string>{guarda});
  // The run wrote no line and the late one was refused, so the file was never created.
  EXPECT_FALSE(existe("SPEDECF.txt"));
}

TEST_F(Ciclo, FinalizaSemExecucaoNaoEscreveLog) {
  Finaliza_SPED();
  EXPECT_FALSE(existe("log.txt"));
  EXPECT_TRUE(mensagens.empty());
}

#ifndef _WIN32 // the Windows default, a message box, is tested on its own
TEST_F(Ciclo, TratadorNuloRestauraOPadrao) {
  Define_Tratador_Mensagem(nullptr);
  // The null handler has replaced the one that fills `mensagens`, so the text can only be caught
  // on stderr.
  testing::internal::CaptureStderr();
  Trata_SPED("x");
  const auto texto = testing::internal::GetCapturedStderr();
  // The default handler's output is compared with the literal as it stands, without cp(), and ends
  // in a line feed.
  EXPECT_EQ(texto, "-0   Função Inicia_SPED não foi chamada antes de chamar uma função de "
                   "registro\n");
}
#endif

class Emissao : public Execucao {};

TEST_F(Emissao, LinhaAceitaSemObservacaoNaoEscreveErro) {
  inicia();
  Trata_SPED("|0001|0|");
  Trata_SPED("|0990|2|");
  // Each line gets its CR LF and is already in the file while the run is still open.
  EXPECT_EQ(sped(), "|0001|0|\r\n|0990|2|\r\n");
  EXPECT_FALSE(existe("erro.txt"));
}

TEST_F(Emissao, BlocoDeErrosEObservacoes) {
  inicia();
  fiscarel::Lista_Campos.Adiciona_Cabecalho("C040");
  fiscarel::Lista_Campos.Adiciona_Campo("Campo A", "  a", "a|");
  fiscarel::Lista_Erros = {"-1   Erro um :: a|", "-2   Erro dois :: a|"};
  fiscarel::Lista_Obs = {"Campo A\tobs"};
  // Writing the block also empties the lists. Otherwise the fields and errors of C040 would show
  // up again under C050.
  fiscarel::gravacao::Grava_Erros();
  fiscarel::Lista_Campos.Adiciona_Cabecalho("C050");
  fiscarel::Lista_Obs = {"obs"};
  // An observation does not reject the line: Grava_Linha returns true and writes the pending note
  // as a block of its own.
  EXPECT_TRUE(fiscarel::gravacao::Grava_Linha("|C050|"));
  EXPECT_EQ(erro(),
            linhas({"", " REGISTRO C040", "\tCampo A\t  a -> a|", "",
                    "\tErro(s) do Registro:", "\t  -1   Erro um :: a|", "\t  -2   Erro dois :: a|",
                    "", cp("\tObservação do Registro:"), "\t  Campo A\tobs", "", " REGISTRO C050",
                    "", cp("\tObservação do Registro:"), "\t  obs"}));
  EXPECT_TRUE(fiscarel::Lista_Campos.Vazia());
}

TEST_F(Emissao, PastaRemovidaDuranteAExecucao) {
  inicia();
  // The folder goes only after the start, which would otherwise refuse it with -2.
  std::filesystem::remove_all(saida);
  fiscarel::Lista_Obs = {"obs"};
  EXPECT_FALSE(fiscarel::gravacao::Grava_Linha("|0001|0|"));
  Finaliza_SPED();
  const auto caminho = [&](const char *nome) { return (saida / nome).string(); };
  // The failed line does not stop the note from being tried, nor does either failure stop the log:
  // each file reports its own error once, in this order.
  EXPECT_EQ(mensagens, (std::vector<std::string>{
                           "Erro ao tentar escrever no arquivo " + caminho("SPEDECF.txt"),
                           "Erro ao tentar escrever no arquivo " + caminho("erro.txt"),
                           "Erro ao tentar escrever no arquivo " + caminho("log.txt")}));
  // The run is closed even though its statistics could not be written.
  EXPECT_FALSE(fiscarel::Iniciado);
}

class Estatisticas : public Execucao {};

const std::string cabecalho_log =
    linhas({cp("Estastísticas dos Registros:"), "", "REGISTROS\tOK\tOBS\tERROS\t%ERRO\tTOTAL",
            "-----------------------------------------------------"});

TEST_F(Estatisticas, ExecucaoVazia) {
  inicia();
  Finaliza_SPED();
  // A total of zero gives 0,00% rather than a division by zero, and records without any count get
  // no row.
  EXPECT_EQ(log(), cabecalho_log + linhas({"-----------------------------------------------------",
                                           "Total\t\t0\t0\t0\t0,00%\t0"}));
}

TEST_F(Estatisticas, LinhasEmOrdemDoCatalogo) {
  inicia();
  auto &tabela = fiscarel::classico::Tabela_Registros;
  // The counters here are accepted, errors, observations, while the log prints observations before
  // errors: 0, 2, 1 becomes "0 1 2". C040 is filled in before 0000 to show that rows follow the
  // table and not the order of use.
  tabela[fiscarel::classico::Indice_Registro("C040")] = {"C040", "C", 0, 2, 1, false, "0:12"};
  tabela[fiscarel::classico::Indice_Registro("0000")].Qtd_OK = 1;
  Finaliza_SPED();
  // TOTAL is accepted plus errors; observations are not added, as they belong to lines already
  // counted. For C040 that is 0 + 2 = 2, or 100,00%. Overall it is 1 + 2 = 3, and 2 of 3 is
  // 66,67%.
  EXPECT_EQ(log(), cabecalho_log + linhas({"Registro 0000\t1\t0\t0\t0,00%\t1",
                                           "Registro C040\t0\t1\t2\t100,00%\t2",
                                           "-----------------------------------------------------",
                                           "Total\t\t1\t1\t2\t66,67%\t3"}));
}

// The two functions round differently. A row goes straight to two decimals, with halves going up:
// 1/32 is 3,125%, shown as 3,13. The total is first rounded to four decimals, ties to even, and
// then to two. So 99/2000000, or 0,00495%, is 0,00 in a row, but in the total it becomes 0,0050
// and then 0,01.
TEST(Percentual, Arredondamentos) {
  struct {
    int64_t erros, total;
    const char *linha, *total_formatado;
  } casos[] = {
      {1, 3, "33,33", "33,33"},    {2, 3, "66,67", "66,67"},      {1, 8, "12,50", "12,50"},
      {1, 32, "3,13", "3,13"},     {0, 5, "0,00", "0,00"},        {5, 5, "100,00", "100,00"},
      {1, 80000, "0,00", "0,00"},  // 0,00125: row 0,00; total 0,0012 -> 0,00
      {1, 16000, "0,01", "0,01"},  // 0,00625: row 0,01; total 0,0062 -> 0,01
      {5, 160000, "0,00", "0,00"}, // 0,003125: total 0,0031
      {25, 80000, "0,03", "0,03"}, // 0,03125
      {1, 2, "50,00", "50,00"},    {99, 2000000, "0,00", "0,01"}, // 0,00495: ties to even at four
                                                                  // decimals first
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(std::to_string(caso.erros) + "/" + std::to_string(caso.total));
    EXPECT_EQ(fiscarel::geracao::Percentual_Linha(caso.erros, caso.total), caso.linha);
    EXPECT_EQ(fiscarel::geracao::Percentual_Total(caso.erros, caso.total), caso.total_formatado);
  }
}

} // namespace
