// Reference tables: only regular files, kept in memory between lookups with
// the file as the source of truth, and a table that cannot be read is said
// to be so (a message naming it, and the field's error line).
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "apoio.h"
#include "falhas_arquivo.h"
#include "validadores/validadores.h"

using namespace teste;
namespace fs = std::filesystem;

namespace {

using fiscarel::validadores::vCOD_CFOP;
using fiscarel::validadores::vCOD_PAIS;

// The heading counts as the table's first line, which lookups pass over, so the contents built for
// pais.res start with it.
const std::string cabecalho_pais = "PAIS;NOME\r\n";
// The codes have a space before the ';' and are still found as "105|" and "249|". Code 106 is
// absent, which the tests that change the table rely on.
const std::string pais_original = cabecalho_pais + "105 ;BRASIL\r\n249 ;ESTADOS UNIDOS\r\n";

// A change made long ago: a copy read now may be trusted while it lasts.
void envelhece(const fs::path &arquivo) {
  // This moves the modification time and leaves size and content alone, so a test can age a table
  // without changing its answers.
  fs::last_write_time(arquivo, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

// Opening a FIFO for reading blocks until a writer comes, so code that opened the table without
// checking its type would hang here. A failed ASSERT leaves this helper, not the test that called
// it.
void substitui_por_fifo(const fs::path &tabela) {
  fs::remove(tabela);
  ASSERT_EQ(mkfifo(tabela.c_str(), 0600), 0);
}

// The link leads to a device that gives zeros without end and without a line break, so a reader
// waiting for a line or for the end of the file would not stop.
void substitui_por_zeros(const fs::path &tabela) {
  fs::remove(tabela);
  fs::create_symlink("/dev/zero", tabela);
}

// The expected message is the one for a file that is not regular, not the one for a failed read,
// so the type has to be checked before the content is read.
void substitui_por_pasta(const fs::path &tabela) {
  fs::remove(tabela);
  fs::create_directory(tabela);
}

class Tabelas : public Execucao {
protected:
  // The path is joined as it stands, while the fixed texts and the reason go through cp. A caller
  // therefore passes the reason as plain source text.
  std::string nao_le(const char *tabela, const char *motivo) const {
    return cp("Erro. Não foi possível ler a tabela de referência ") + (entrada / tabela).string() +
           ": " + cp(motivo);
  }
};

// A start that meets a special file must return -2 and give one message with the table's path. The
// successful start at the end of each round shows that the refused one leaves nothing behind that
// blocks the next.
TEST_F(Tabelas, InicioAceitaSoArquivosComuns) {
  struct Caso {
    const char *tabela;
    void (*substitui)(const fs::path &);
  } casos[] = {
      {"pais.res", substitui_por_fifo},
      {"ncm.res", substitui_por_zeros},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.tabela);
    // The content has to be saved before the replacement, since it cannot be read back from a FIFO
    // or from /dev/zero.
    const auto original = le_arquivo(entrada / caso.tabela);
    caso.substitui(entrada / caso.tabela);
    mensagens.clear();
    EXPECT_EQ(Inicia_SPED(saida.c_str(), entrada.c_str()), -2);
    EXPECT_EQ(mensagens,
              std::vector{cp("Erro. A tabela de entrada ") + (entrada / caso.tabela).string() +
                          cp(" não é um arquivo comum")});
    // The name is removed before writing; otherwise the write would go into the FIFO or through
    // the link to the device instead of making a regular file.
    fs::remove(entrada / caso.tabela);
    grava_arquivo(entrada / caso.tabela, original);
    inicia();
    Finaliza_SPED();
  }
}

// Whatever went wrong, the lookup answers "not found" at once, the message
// names the table once in the run, and the table is used again when it can
// be read again.
TEST_F(Tabelas, TabelaQueNaoPodeSerLidaNaConsulta) {
  struct Caso {
    const char *nome;
    // The lambdas capture nothing, so they convert to this plain function pointer and get what
    // they need as arguments. The read error case is the one that uses falhas.
    void (*quebra)(const fs::path &tabela, Falhas_Arquivo &falhas);
    const char *motivo;
  } casos[] = {
      {"removida", [](const fs::path &t, Falhas_Arquivo &) { fs::remove(t); },
       "o arquivo não existe"},
      {"trocada por uma FIFO", [](const fs::path &t, Falhas_Arquivo &) { substitui_por_fifo(t); },
       "não é um arquivo comum"},
      {"trocada por um link para /dev/zero",
       [](const fs::path &t, Falhas_Arquivo &) { substitui_por_zeros(t); },
       "não é um arquivo comum"},
      {"trocada por uma pasta", [](const fs::path &t, Falhas_Arquivo &) { substitui_por_pasta(t); },
       "não é um arquivo comum"},
      {"com 100 MB numa linha só",
       [](const fs::path &t, Falhas_Arquivo &) {
         grava_arquivo(t, cabecalho_pais + "105 ;");
         // The size of 100,000,000 bytes is well above 16 MiB, which is 16,777,216. Code 105 is at
         // the start of the line, yet the lookup must still answer false because the table as a
         // whole is refused.
         fs::resize_file(t, 100'000'000); // sparse: nothing is written
       },
       "o arquivo passa de 16 MiB"},
      {"com erro de leitura",
       [](const fs::path &t, Falhas_Arquivo &falhas) {
         // The extra line changes the size, so the copy loaded before cannot answer and the lookup
         // has to go to the file, where the errors wait.
         grava_arquivo(t, pais_original + "013 ;AFEGANISTAO\r\n");
         // Two errors are queued because two lookups follow.
         falhas.leituras("pais.res", {falha(EIO), falha(EIO)});
       },
       "erro de leitura"},
  };
  const fs::path tabela = entrada / "pais.res";
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.nome);
    inicia();
    EXPECT_TRUE(vCOD_PAIS("105|")); // the table is loaded
    {
      // The inner block ends the life of falhas before the table is restored, so the last lookup
      // runs without it.
      Falhas_Arquivo falhas;
      caso.quebra(tabela, falhas);
      mensagens.clear();
      EXPECT_FALSE(vCOD_PAIS("105|"));
      EXPECT_FALSE(vCOD_PAIS("249|"));
      // Two failed lookups must leave one message, not two.
      EXPECT_EQ(mensagens, std::vector{nao_le("pais.res", caso.motivo)});
    }
    // One call clears whatever the case left: nothing, a file, a FIFO, a directory or a link. A
    // link is removed itself, without touching its target.
    fs::remove_all(tabela);
    grava_arquivo(tabela, pais_original);
    EXPECT_TRUE(vCOD_PAIS("249|"));
    Finaliza_SPED();
  }
}

TEST_F(Tabelas, LinhaComTabelaIlegivelDizQueOCodigoNaoFoiConferido) {
  // Builds the expected text of one X410 record: the title, a line for each of its three fields,
  // then the error heading with a single error. Fields are numbered from 1 and valores from 0,
  // hence campo - 1.
  auto bloco = [](const std::string &pais, const std::string &erro) {
    std::vector<std::string> texto = {"", " REGISTRO X410"};
    const char *valores[] = {pais.c_str(), "S", "N"};
    for (int campo = 1; campo <= 3; ++campo)
      texto.push_back(std::string("\t") + Info_Descricao_Campo("X410", campo) + "\t" +
                      valores[campo - 1] + " -> " + valores[campo - 1] + "|");
    return linhas(junta({texto, {"", "\tErro(s) do Registro:", "\t  " + erro}}));
  };
  inicia();
  EXPECT_EQ(escreve("X410", {"999", "S", "N"}), -1); // a code the table lacks
  fs::remove(entrada / "pais.res");
  // The return value is -1 as for the unknown code above, so the error line alone tells a wrong
  // code from one that could not be checked.
  EXPECT_EQ(escreve("X410", {"249", "S", "N"}), -1);
  EXPECT_EQ(erro(), bloco("999", cp("-1   Código do país Inválido :: 999|")) +
                        bloco("249", cp("-1   Código do país não conferido: não foi possível ler "
                                        "a tabela ") +
                                         (entrada / "pais.res").string() + " :: 249|"));
  // The unknown code 999 adds nothing here; the single message comes from the missing table.
  EXPECT_EQ(mensagens, std::vector{nao_le("pais.res", "o arquivo não existe")});
}

TEST_F(Tabelas, CadaExecucaoAvisaDeNovo) {
  fs::remove(entrada / "cfop.res");
  for (int execucao = 0; execucao < 2; ++execucao) {
    // The table is present while the run starts and is taken away afterwards, so the failure is
    // met by the lookup. Two lookups in each of the two runs must give one message per run.
    grava_arquivo(entrada / "cfop.res", "CFOP\r\n5101\r\n");
    inicia();
    fs::remove(entrada / "cfop.res");
    mensagens.clear();
    EXPECT_FALSE(vCOD_CFOP("5101|"));
    EXPECT_FALSE(vCOD_CFOP("5101|"));
    EXPECT_EQ(mensagens, std::vector{nao_le("cfop.res", "o arquivo não existe")});
    Finaliza_SPED();
  }
}

TEST_F(Tabelas, TabelaInalteradaRespondeDaMemoria) {
  envelhece(entrada / "pais.res");
  inicia();
  Falhas_Arquivo falhas;
  // Counting starts after inicia, so openings made by the start are left out.
  falhas.observa("pais.res");
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(vCOD_PAIS("105|"));
    EXPECT_FALSE(vCOD_PAIS("106|"));
  }
  // Six lookups, three found and three not, share one opening: a code that is absent is also
  // answered from memory.
  EXPECT_EQ(falhas.aberturas("pais.res"), 1);
}

// A change the stat can see makes the next lookup read the file again.
TEST_F(Tabelas, TabelaMudadaERelida) {
  // Turning 105 into 106 changes one character and keeps the size, so the size alone cannot reveal
  // this change.
  const std::string mesma_medida = cabecalho_pais + "106 ;BRASIL\r\n249 ;ESTADOS UNIDOS\r\n";
  const fs::path tabela = entrada / "pais.res";
  struct Caso {
    const char *nome;
    void (*muda)(const fs::path &tabela, const std::string &conteudo);
    std::string conteudo;
  } casos[] = {
      {"outro tamanho", [](const fs::path &t, const std::string &c) { grava_arquivo(t, c); },
       cabecalho_pais + "106 ;BRASIL\r\n"},
      {"mesmo tamanho, nova data",
       [](const fs::path &t, const std::string &c) { grava_arquivo(t, c); }, mesma_medida},
      {"só a data muda",
       [](const fs::path &t, const std::string &) {
         // The content stays the same here, yet the new date must still cause a second opening.
         fs::last_write_time(t, fs::last_write_time(t) + std::chrono::seconds(1));
       },
       pais_original},
      {"outro arquivo de mesmo tamanho e mesma data posto no lugar",
       [](const fs::path &t, const std::string &c) {
         const auto nova = t.string() + ".nova";
         grava_arquivo(nova, c);
         // The date is copied after the write, which would reset it, and before the rename. The
         // table then has another file behind its name with equal size and date, so those two
         // values cannot show the change.
         fs::last_write_time(nova, fs::last_write_time(t));
         fs::rename(nova, t);
       },
       mesma_medida},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.nome);
    grava_arquivo(tabela, pais_original);
    envelhece(tabela);
    inicia();
    Falhas_Arquivo falhas;
    falhas.observa("pais.res");
    EXPECT_TRUE(vCOD_PAIS("105|"));
    caso.muda(tabela, caso.conteudo);
    const bool mudou = caso.conteudo != pais_original;
    EXPECT_EQ(vCOD_PAIS("106|"), mudou);
    // The count is checked before the last lookup because a table written just now is not yet old
    // enough to be kept, and a further lookup may open it again.
    EXPECT_EQ(falhas.aberturas("pais.res"), 2);
    EXPECT_EQ(vCOD_PAIS("105|"), !mudou);
    Finaliza_SPED();
  }
}

// A copy read within moments of the table's last change could miss a second
// change with the same size and time: it is read again until it is older.
TEST_F(Tabelas, TabelaRecemMudadaERelidaAteEnvelhecer) {
  inicia();
  Falhas_Arquivo falhas;
  falhas.observa("cfop.res");
  EXPECT_TRUE(vCOD_CFOP("5101|"));
  EXPECT_TRUE(vCOD_CFOP("5101|"));
  // Two lookups on a table just written cost two openings, even though nothing changed between
  // them.
  EXPECT_EQ(falhas.aberturas("cfop.res"), 2);
  envelhece(entrada / "cfop.res");
  EXPECT_TRUE(vCOD_CFOP("5101|"));
  EXPECT_TRUE(vCOD_CFOP("1101|"));
  // Ageing the file changes its date, which costs the third opening; the lookup of 1101 then adds
  // none, as that copy is old enough to keep.
  EXPECT_EQ(falhas.aberturas("cfop.res"), 3);
}

// Lines split across reads, and interrupted reads, give the same table.
TEST_F(Tabelas, LeituraEmPedacosDaAMesmaTabela) {
  const std::string longa = "7777" + std::string(40000, '9') + "\r\n"; // over one read block
  // The blank line is why "|" is expected to be found. "510" is a code shorter than four
  // characters, and the last line has no line break. "9999" would be found if a later piece of the
  // long line were taken for a new line.
  const std::string conteudo = "CFOP\r\n5101;x\r\n\r\n" + longa + "510\n5102";
  struct Caso {
    std::string valor;
    bool esperado;
  } casos[] = {{"5101|", true}, {"|", true},     {"7777|", true},
               {"510|", true},  {"5102|", true}, {"9999|", false}};
  for (const bool um_byte_por_vez : {false, true}) {
    SCOPED_TRACE(um_byte_por_vez ? "um byte por leitura" : "leituras inteiras");
    grava_arquivo(entrada / "cfop.res", conteudo);
    inicia();
    Falhas_Arquivo falhas;
    std::vector<Passo> passos = {falha(EINTR)};
    // The content has 40,030 bytes, and the loop runs 40,031 times: one short read for each byte
    // and one for the end of the file, each followed by an interrupted read.
    if (um_byte_por_vez)
      for (std::size_t i = 0; i <= conteudo.size(); ++i)
        passos.insert(passos.end(), {parcial(1), falha(EINTR)});
    falhas.leituras("cfop.res", passos);
    EXPECT_TRUE(vCOD_CFOP("5101|")); // reads the table
    falhas.esquece();
    envelhece(entrada / "cfop.res"); // the copy read above stays
    for (const auto &caso : casos)
      EXPECT_EQ(vCOD_CFOP(caso.valor), caso.esperado) << caso.valor;
    Finaliza_SPED();
  }
}

} // namespace
