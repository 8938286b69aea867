// The write modes. A batched run leaves the very files, and answers the very
// results, of a run line by line; each batch is written whole or not at all,
// and the calls it held are counted as not written when it fails. A run that
// writes nothing touches no file and answers as the others.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "apoio.h"
#include "falhas_arquivo.h"
#include "gravacao/gravacao.h"

using namespace teste;

namespace {

const std::vector<std::string> campos_k155 = {"1.01.01.01", "CC1",    "1000,00", "D",
                                              "500,00",     "200,00", "1300,00", "D"};
const std::string linha_k155 = "|K155|1.01.01.01|CC1|1000,00|D|500,00|200,00|1300,00|D|\r\n";
const std::string linha_0001 = "|0001|0|\r\n";

// The K155 lines that make up a batch: the first whose call leaves 64 KiB
// or more waiting writes them all.
const std::size_t linhas_por_lote =
    (fiscarel::gravacao::tamanho_lote + linha_k155.size() - 1) / linha_k155.size();

std::string vezes(std::size_t quantas, const std::string &texto) {
  std::string saida;
  for (std::size_t i = 0; i < quantas; ++i)
    saida += texto;
  return saida;
}

// One call of a varied run: a writer by code or, for "Trata", a ready line.
struct Chamada {
  std::string codigo;
  std::vector<std::string> campos;
};

// What a call answered and how many diagnostics blocks the run had after it.
struct Resposta {
  int32_t resultado, blocos;
  bool operator==(const Resposta &) const = default;
};

std::ostream &operator<<(std::ostream &saida, const Resposta &resposta) {
  return saida << "{" << resposta.resultado << ", " << resposta.blocos << "}";
}

std::vector<std::string> k155(int i, const char *indicador = "D", std::string inicial = "") {
  auto campos = campos_k155;
  campos[0] = "1.01." + std::to_string(i);
  if (!inicial.empty()) campos[2] = inicial;
  campos[3] = indicador;
  return campos;
}

// Accepted, rejected and observed lines, a ready line, closers and block 9:
// more than two batches of SPEDECF.txt and of erro.txt.
std::vector<Chamada> chamadas_variadas() {
  std::vector<Chamada> chamadas = {
      {"0000",
       {"LECF", "0004", "11.222.333/0001-81", cp("AÇÚCAR & CAFÉ|DO SERTÃO LTDA"), "0", "0", "", "",
        "01/01/2025", "31/12/2025", "N", "", "0", ""}},
      {"0000",
       {"LECF", "0004", "11.222.333/0001-81", "SEGUNDA", "0", "0", "", "", "01/01/2025",
        "31/12/2025", "N", "", "0", ""}},
      {"0001", {"0"}},
      {"0990", {"3"}},
      {"K001", {"0"}},
  };
  for (int i = 0; i < 3000; ++i) {
    if (i % 10 == 3)
      chamadas.push_back({"K155", k155(i, "X")});
    else if (i % 7 == 5)
      chamadas.push_back({"K155", k155(i, "D", std::string(22, '9'))}); // cut, with a note
    else
      chamadas.push_back({"K155", k155(i)});
    if (i % 1000 == 999) chamadas.push_back({"Trata", {"|9100|linha pronta " + std::to_string(i)}});
  }
  for (const auto &fim : std::vector<Chamada>{
           {"K990", {"2703"}}, {"9001", {"0"}}, {"9900", {}}, {"9990", {}}, {"9999", {}}})
    chamadas.push_back(fim);
  return chamadas;
}

std::vector<Resposta> executa(const std::vector<Chamada> &chamadas) {
  std::vector<Resposta> respostas;
  for (const auto &chamada : chamadas) {
    int32_t resultado = 0;
    if (chamada.codigo == "Trata")
      Trata_SPED(chamada.campos[0].c_str());
    else
      resultado = escreve(chamada.codigo, chamada.campos);
    respostas.push_back({resultado, Info_Blocos_Diagnostico()});
  }
  return respostas;
}

// The three files of a run, as bytes.
struct Arquivos {
  std::string sped, erro, log;
  bool operator==(const Arquivos &) const = default;
};

class Gravacao : public Execucao {
protected:
  // A run of its own in `modo`, in the output folder as it stands.
  void inicia_em(int32_t modo) {
    Finaliza_SPED();
    ASSERT_EQ(Define_Modo_Gravacao(modo), 0);
    inicia();
  }
  Arquivos arquivos() const { return {sped(), erro(), log()}; }
  std::string falha_ao_escrever(const char *arquivo) const {
    return "Erro ao tentar escrever no arquivo " + (saida / arquivo).string();
  }
  std::string nao_gravados(std::size_t quantos) const {
    return std::to_string(quantos) +
           cp(" registro(s) aceito(s) desde a gravação anterior não foram gravados em ") +
           (saida / "SPEDECF.txt").string() + cp(" e contam como erros em log.txt.");
  }
};

TEST_F(Gravacao, LoteGravaOsMesmosArquivosQueLinhaALinha) {
  const auto chamadas = chamadas_variadas();
  std::vector<Resposta> respostas[2];
  Arquivos gravados[2];
  const int32_t modos[2] = {FISCAREL_GRAVACAO_LINHA, FISCAREL_GRAVACAO_LOTE};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(modos[i]);
    // Files of an earlier run: the notes on their replacement come first.
    for (const char *nome : {"SPEDECF.txt", "erro.txt", "log.txt"})
      grava_arquivo(saida / nome, "anterior");
    inicia_em(modos[i]);
    respostas[i] = executa(chamadas);
    Finaliza_SPED();
    gravados[i] = arquivos();
    EXPECT_EQ(Info_Registros_Nao_Gravados(), 0);
  }
  EXPECT_TRUE(mensagens.empty());
  // Several batches of each file were written.
  EXPECT_GT(gravados[0].sped.size(), 2 * fiscarel::gravacao::tamanho_lote);
  EXPECT_GT(gravados[0].erro.size(), 2 * fiscarel::gravacao::tamanho_lote);
  EXPECT_EQ(gravados[1].sped, gravados[0].sped);
  EXPECT_EQ(gravados[1].erro, gravados[0].erro);
  EXPECT_EQ(gravados[1].log, gravados[0].log);
  EXPECT_EQ(respostas[1], respostas[0]);
}

// Line by line, a call that produced a diagnostics block is exactly a call
// after which erro.txt grew: what a caller measured before it could ask.
TEST_F(Gravacao, BlocosDeDiagnosticoContamOQueErroTxtRecebe) {
  inicia();
  int32_t blocos = Info_Blocos_Diagnostico();
  std::size_t tamanho = 0;
  auto chamadas = chamadas_variadas();
  chamadas.resize(200);
  for (const auto &chamada : chamadas) {
    SCOPED_TRACE(chamada.codigo + " " + chamada.campos[0]);
    const auto resposta = executa({chamada}).front();
    const auto agora = erro().size();
    EXPECT_EQ(resposta.blocos != blocos, agora != tamanho);
    blocos = resposta.blocos;
    tamanho = agora;
  }
  EXPECT_GT(blocos, 20);
}

TEST_F(Gravacao, LoteSoEGravadoQuandoChegaAoTamanhoOuNoFim) {
  Falhas_Arquivo falhas;
  falhas.observa("SPEDECF.txt");
  inicia_em(FISCAREL_GRAVACAO_LOTE);
  for (std::size_t i = 0; i + 1 < linhas_por_lote; ++i)
    ASSERT_EQ(escreve("K155", campos_k155), 0);
  EXPECT_FALSE(existe("SPEDECF.txt"));
  ASSERT_EQ(escreve("K155", campos_k155), 0);
  EXPECT_EQ(sped(), vezes(linhas_por_lote, linha_k155));
  EXPECT_EQ(falhas.aberturas("SPEDECF.txt"), 1); // one open for the whole batch

  for (std::size_t i = 0; i + 1 < linhas_por_lote; ++i)
    ASSERT_EQ(escreve("K155", campos_k155), 0);
  EXPECT_EQ(sped().size(), linhas_por_lote * linha_k155.size());
  Finaliza_SPED();
  EXPECT_EQ(sped(), vezes(2 * linhas_por_lote - 1, linha_k155));
  EXPECT_EQ(falhas.aberturas("SPEDECF.txt"), 2);
  EXPECT_NE(log().find("Registro K155\t" + std::to_string(2 * linhas_por_lote - 1) + "\t0\t0\t"),
            std::string::npos);
  EXPECT_TRUE(mensagens.empty());
}

TEST_F(Gravacao, LoteQueNaoPodeSerGravadoEDesfeitoInteiro) {
  for (const auto &caso : falhas_de_gravacao()) {
    SCOPED_TRACE(caso.nome);
    std::filesystem::remove(saida / "SPEDECF.txt");
    inicia_em(FISCAREL_GRAVACAO_LOTE);
    ASSERT_EQ(escreve("0001", {"0"}), 0);
    std::size_t primeiras = 0; // the K155 lines of the first batch
    while (!existe("SPEDECF.txt")) {
      ASSERT_EQ(escreve("K155", campos_k155), 0);
      ++primeiras;
    }
    const std::string primeiro = linha_0001 + vezes(primeiras, linha_k155);
    ASSERT_EQ(sped(), primeiro);
    for (std::size_t i = 0; i + 1 < linhas_por_lote; ++i)
      ASSERT_EQ(escreve("K155", campos_k155), 0);
    mensagens.clear();
    {
      Falhas_Arquivo falhas;
      falhas.escritas("SPEDECF.txt", caso.passos);
      if (caso.fechamento_falha) falhas.fechamento_falha("SPEDECF.txt");
      // This call fills the batch: it writes it.
      EXPECT_EQ(escreve("K155", campos_k155), caso.gravado ? 0 : -1);
    }
    const auto no_lote = linhas_por_lote; // the K155 calls the failed batch held
    const auto lote = vezes(no_lote, linha_k155);
    EXPECT_EQ(sped(), primeiro + (caso.gravado ? lote : ""));
    const std::vector<std::string> avisos = {falha_ao_escrever("SPEDECF.txt"),
                                             nao_gravados(no_lote)};
    EXPECT_EQ(mensagens, caso.gravado ? std::vector<std::string>{} : avisos);
    EXPECT_EQ(Info_Registros_Nao_Gravados(), caso.gravado ? 0 : static_cast<int32_t>(no_lote));

    // The run goes on: the next lines follow the last batch written.
    EXPECT_EQ(escreve("K001", {"0"}), 0);
    Finaliza_SPED();
    EXPECT_EQ(sped(), primeiro + (caso.gravado ? lote : "") + "|K001|0|\r\n");
    // Each call of the failed batch counts as an error, none as written.
    const auto escritas = primeiras + (caso.gravado ? no_lote : 0);
    const auto erros = caso.gravado ? 0 : no_lote;
    EXPECT_NE(log().find("Registro K155\t" + std::to_string(escritas) + "\t0\t" +
                         std::to_string(erros) + "\t"),
              std::string::npos)
        << log();
  }
}

TEST_F(Gravacao, FinalizaGravaOQueEsperaEOLogContaOQueNaoPodeSerGravado) {
  const std::vector<Chamada> chamadas = {
      {"0001", {"0"}},       {"K001", {"0"}},
      {"K155", campos_k155}, {"K155", k155(2, "X")}, // rejected: not in the batch
      {"9001", {"0"}},       {"9900", {}},
      {"9990", {}},          {"9999", {}}};
  inicia_em(FISCAREL_GRAVACAO_LINHA);
  executa(chamadas);
  Finaliza_SPED();
  const auto linha_a_linha = arquivos();

  for (const char *nome : {"SPEDECF.txt", "erro.txt", "log.txt"})
    std::filesystem::remove(saida / nome);
  inicia_em(FISCAREL_GRAVACAO_LOTE);
  executa(chamadas);
  EXPECT_FALSE(existe("SPEDECF.txt"));
  mensagens.clear();
  {
    Falhas_Arquivo falhas;
    falhas.escritas("SPEDECF.txt", {parcial(40), falha(EIO)});
    Finaliza_SPED();
  }
  EXPECT_EQ(sped(), "");
  EXPECT_EQ(erro(), linha_a_linha.erro);
  EXPECT_EQ(mensagens, (std::vector{falha_ao_escrever("SPEDECF.txt"), nao_gravados(7)}));
  EXPECT_EQ(Info_Registros_Nao_Gravados(), 7); // asked after the run, of the run it ended
  // Every call whose line was lost is an error; nothing counts as written.
  EXPECT_NE(log().find("Registro 0001\t0\t0\t1\t100,00%\t1\r\n"
                       "Registro K001\t0\t0\t1\t100,00%\t1\r\n"
                       "Registro K155\t0\t0\t2\t100,00%\t2\r\n"
                       "Registro 9001\t0\t0\t1\t100,00%\t1\r\n"
                       "Registro 9900\t0\t0\t1\t100,00%\t1\r\n"
                       "Registro 9990\t0\t0\t1\t100,00%\t1\r\n"
                       "Registro 9999\t0\t1\t1\t100,00%\t1\r\n"),
            std::string::npos)
      << log();
}

// When the part of a failed batch cannot be cut off, the file takes nothing
// more in the run: the calls that follow fail at once, not at the next batch.
TEST_F(Gravacao, ArquivoDanificadoNaoRecebeMaisNadaNoLote) {
  inicia_em(FISCAREL_GRAVACAO_LOTE);
  for (std::size_t i = 0; i + 1 < linhas_por_lote; ++i)
    ASSERT_EQ(escreve("K155", campos_k155), 0);
  mensagens.clear();
  {
    Falhas_Arquivo falhas;
    falhas.escritas("SPEDECF.txt", {parcial(10), falha(ENOSPC)});
    falhas.truncamento_falha();
    EXPECT_EQ(escreve("K155", campos_k155), -1);
  }
  const std::string danificado = linha_k155.substr(0, 10);
  EXPECT_EQ(sped(), danificado);
  EXPECT_EQ(escreve("K155", campos_k155), -1);
  Finaliza_SPED();
  EXPECT_EQ(sped(), danificado);
  EXPECT_EQ(mensagens, (std::vector<std::string>{
                           cp("Erro. Não foi possível desfazer a gravação incompleta no arquivo ") +
                               (saida / "SPEDECF.txt").string() +
                               cp("; ele não recebe mais nada nesta geração."),
                           falha_ao_escrever("SPEDECF.txt"), nao_gravados(linhas_por_lote),
                           falha_ao_escrever("SPEDECF.txt")}));
  EXPECT_EQ(Info_Registros_Nao_Gravados(), static_cast<int32_t>(linhas_por_lote) + 1);
}

// A ready line (Trata_SPED) waits in the batch like any other; it is no
// writer call, so a failed batch of them counts none as not written.
TEST_F(Gravacao, LinhaProntaEmLoteQueNaoPodeSerGravada) {
  inicia_em(FISCAREL_GRAVACAO_LOTE);
  Trata_SPED("|9100|pronta|");
  EXPECT_FALSE(existe("SPEDECF.txt"));
  {
    Falhas_Arquivo falhas;
    falhas.escritas("SPEDECF.txt", {falha(EIO)});
    Finaliza_SPED();
  }
  EXPECT_EQ(sped(), "");
  EXPECT_EQ(mensagens, std::vector{falha_ao_escrever("SPEDECF.txt")});
  EXPECT_EQ(Info_Registros_Nao_Gravados(), 0);

  inicia_em(FISCAREL_GRAVACAO_LOTE);
  Trata_SPED("|9100|pronta|");
  Finaliza_SPED();
  EXPECT_EQ(sped(), "|9100|pronta|\r\n");
}

TEST_F(Gravacao, ErroTxtEmLoteQueNaoPodeSerGravadoEAvisado) {
  inicia_em(FISCAREL_GRAVACAO_LOTE);
  EXPECT_EQ(escreve("K155", k155(1, "X")), -1);
  EXPECT_FALSE(existe("erro.txt"));
  {
    Falhas_Arquivo falhas;
    falhas.escritas("erro.txt", {parcial(20), falha(ENOSPC)});
    Finaliza_SPED();
  }
  EXPECT_EQ(erro(), "");
  EXPECT_EQ(mensagens, std::vector{falha_ao_escrever("erro.txt")});
  EXPECT_NE(log().find("Registro K155\t0\t0\t1\t"), std::string::npos) << log();
}

TEST_F(Gravacao, ModoSoMudaSemGeracaoAberta) {
  const std::string durante =
      cp("Erro. O modo de gravação não muda durante uma geração: chame Define_Modo_Gravacao antes "
         "de Inicia_SPED ou depois de Finaliza_SPED.");
  auto desconhecido = [](int modo) {
    return cp("Erro. Modo de gravação desconhecido: ") + std::to_string(modo) +
           cp("; os modos são 0 (linha a linha), 1 (em lote) e 2 (sem gravar nada).");
  };
  struct Caso {
    bool aberta;
    int32_t modo, resultado;
    std::string mensagem;
  } casos[] = {
      {false, FISCAREL_GRAVACAO_LOTE, 0, ""},
      {false, FISCAREL_GRAVACAO_NENHUMA, 0, ""},
      {false, FISCAREL_GRAVACAO_LINHA, 0, ""},
      {false, 3, -3, desconhecido(3)},
      {false, -1, -3, desconhecido(-1)},
      {true, FISCAREL_GRAVACAO_LOTE, -1, durante},
      {true, FISCAREL_GRAVACAO_LINHA, -1, durante}, // even the mode in force
      {true, 7, -3, desconhecido(7)},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(std::to_string(caso.modo) + (caso.aberta ? " com geração aberta" : ""));
    Finaliza_SPED();
    if (caso.aberta) inicia();
    mensagens.clear();
    EXPECT_EQ(Define_Modo_Gravacao(caso.modo), caso.resultado);
    EXPECT_EQ(mensagens,
              caso.mensagem.empty() ? std::vector<std::string>{} : std::vector{caso.mensagem});
  }
  // A refused change leaves the open run as it was: line by line.
  EXPECT_EQ(escreve("0001", {"0"}), 0);
  EXPECT_EQ(sped(), linha_0001);

  // A mode holds for every run that follows, until changed.
  Finaliza_SPED();
  ASSERT_EQ(Define_Modo_Gravacao(FISCAREL_GRAVACAO_LOTE), 0);
  for (int execucao = 0; execucao < 2; ++execucao) {
    inicia();
    EXPECT_EQ(escreve("0001", {"0"}), 0);
    EXPECT_FALSE(existe("SPEDECF.txt"));
    Finaliza_SPED();
    EXPECT_EQ(sped(), linha_0001);
  }
}

TEST_F(Gravacao, SemGravacaoNadaECriadoRemovidoOuGravado) {
  auto chamadas = chamadas_variadas();
  inicia_em(FISCAREL_GRAVACAO_LINHA);
  const auto esperadas = executa(chamadas);
  Finaliza_SPED();
  const auto sem_falhas = mensagens;

  for (const char *nome : {"SPEDECF.txt", "erro.txt", "log.txt"})
    grava_arquivo(saida / nome, "anterior");
  const std::string pastas[] = {saida.string(), "", (saida / "nao-existe").string()};
  for (const auto &pasta : pastas) {
    SCOPED_TRACE("saída \"" + pasta + "\"");
    mensagens.clear();
    Falhas_Arquivo falhas;
    for (const char *nome : {"SPEDECF.txt", "erro.txt", "log.txt"})
      falhas.observa(nome);
    ASSERT_EQ(Define_Modo_Gravacao(FISCAREL_GRAVACAO_NENHUMA), 0);
    ASSERT_EQ(Inicia_SPED(pasta.c_str(), entrada.string().c_str()), 0);
    EXPECT_EQ(executa(chamadas), esperadas);
    Finaliza_SPED();
    EXPECT_EQ(mensagens, sem_falhas);
    for (const char *nome : {"SPEDECF.txt", "erro.txt", "log.txt"}) {
      EXPECT_EQ(falhas.aberturas(nome), 0) << nome;
      EXPECT_EQ(le_arquivo(saida / nome), "anterior") << nome;
    }
    EXPECT_FALSE(std::filesystem::exists(saida / "nao-existe"));
  }
  // The tables are still read: without them no run opens.
  EXPECT_EQ(Inicia_SPED("", (raiz / "nao-existe").string().c_str()), -2);
}

TEST_F(Gravacao, SemGravacaoGeracaoDoCatalogoRespondeComoAsOutras) {
  auto grava = [](const char *codigo, std::vector<std::string> campos) {
    std::vector<const char *> textos;
    for (const auto &campo : campos)
      textos.push_back(campo.c_str());
    return Grava_Registro(codigo, textos.data(), static_cast<int32_t>(textos.size()));
  };
  auto executa_catalogo = [&] {
    std::vector<int32_t> respostas;
    auto resposta = [&](int32_t resultado) {
      respostas.push_back(resultado);
      respostas.push_back(Info_Blocos_Diagnostico());
      respostas.push_back(Info_Erros_Estrutura());
    };
    resposta(grava("0000", {"LECF", "0012", "11222333000181", "EMPRESA", "0", "0", "", "",
                            "01012025", "31122025", "N", "", "0"}));
    resposta(grava("K001", {"0"}));
    resposta(grava("K155", campos_k155)); // out of place: K030 is missing
    resposta(grava("K030", {"01012025", "31122025", "A00"}));
    resposta(grava("K155", campos_k155));
    resposta(grava("K155", k155(1, "X")));
    resposta(grava("K990", {"9"})); // a wrong count
    resposta(grava("9900", {}));
    resposta(grava("9990", {""}));
    resposta(grava("9999", {""}));
    Finaliza_SPED();
    return respostas;
  };
  Finaliza_SPED();
  ASSERT_EQ(Inicia_ECF(saida.string().c_str(), entrada.string().c_str(), "0012"), 0);
  const auto esperadas = executa_catalogo();

  Falhas_Arquivo falhas;
  for (const char *nome : {"SPEDECF.txt", "erro.txt", "log.txt"})
    falhas.observa(nome);
  ASSERT_EQ(Define_Modo_Gravacao(FISCAREL_GRAVACAO_NENHUMA), 0);
  ASSERT_EQ(Inicia_ECF("", entrada.string().c_str(), "0012"), 0);
  EXPECT_EQ(executa_catalogo(), esperadas);
  for (const char *nome : {"SPEDECF.txt", "erro.txt", "log.txt"})
    EXPECT_EQ(falhas.aberturas(nome), 0) << nome;
}

#ifndef _WIN32
// A process that ends without Finaliza_SPED loses what waits in memory,
// and only that: the batches written before are whole lines, untouched.
TEST_F(Gravacao, ProcessoQueTerminaSemFinalizaPerdeSoOQueEspera) {
  struct Caso {
    const char *nome;
    void (*termina)();
  } casos[] = {
      {"exit sem Finaliza_SPED", [] { std::exit(0); }},
      {"morto por SIGKILL", [] { std::raise(SIGKILL); }},
  };
  // The diagnostics block of the rejected call, as a run writes it.
  inicia();
  ASSERT_EQ(escreve("K155", k155(1, "X")), -1);
  const std::string bloco = erro();
  ASSERT_FALSE(bloco.empty());
  Finaliza_SPED();
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.nome);
    for (const char *nome : {"SPEDECF.txt", "erro.txt", "log.txt"})
      std::filesystem::remove(saida / nome);
    ASSERT_EQ(Define_Modo_Gravacao(FISCAREL_GRAVACAO_LOTE), 0);
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
      if (Inicia_SPED(saida.string().c_str(), entrada.string().c_str()) != 0) _exit(3);
      for (std::size_t i = 0; i < linhas_por_lote + linhas_por_lote / 2; ++i)
        if (escreve("K155", k155(1, "X")) != -1 || escreve("K155", campos_k155) != 0) _exit(4);
      caso.termina();
      _exit(5);
    }
    int situacao = 0;
    ASSERT_EQ(waitpid(filho, &situacao, 0), filho);
    EXPECT_TRUE(WIFSIGNALED(situacao) || (WIFEXITED(situacao) && WEXITSTATUS(situacao) == 0))
        << situacao;
    EXPECT_EQ(sped(), vezes(linhas_por_lote, linha_k155));
    // erro.txt too holds its batches written, whole blocks only.
    const auto blocos = erro().size() / bloco.size();
    EXPECT_GE(blocos * bloco.size(), fiscarel::gravacao::tamanho_lote);
    EXPECT_EQ(erro(), vezes(blocos, bloco));
    EXPECT_FALSE(existe("log.txt"));
  }
}
#endif

} // namespace
