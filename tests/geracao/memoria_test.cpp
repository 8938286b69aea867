// Memory exhausted inside a call: the handler is told, the run is ended
// where it stopped (nothing stays half open), and Info_Geracao_Concluida says
// it was not concluded. Each case makes one allocation of the library fail,
// as an address-space limit would.
#include <algorithm>

#include "apoio.h"
#include "falhas_memoria.h"

using namespace teste;

namespace {

const std::filesystem::path exemplo = FISCAREL_TABELAS "/../lucro-real-anual-0012.txt";

// A record's fields as Grava_Registro takes them, built before any
// allocation may fail.
struct Registro {
  std::string codigo;
  std::vector<std::string> campos;
  std::vector<const char *> argumentos;
};

std::vector<Registro> registros_do_exemplo() {
  std::vector<Registro> registros;
  for (const auto &texto : registros_de(le_arquivo(exemplo))) {
    Registro registro;
    std::size_t inicio = 1;
    for (std::size_t fim; (fim = texto.find('|', inicio)) != std::string::npos; inicio = fim + 1)
      (registro.codigo.empty() ? registro.codigo : registro.campos.emplace_back()) =
          texto.substr(inicio, fim - inicio);
    registros.push_back(std::move(registro));
  }
  registros.push_back({"9900", {}, {}});
  for (const char *codigo : {"9990", "9999"})
    registros.push_back({codigo, {""}, {}});
  for (auto &registro : registros)
    for (const auto &campo : registro.campos)
      registro.argumentos.push_back(campo.c_str());
  return registros;
}

class FalhaDeMemoria : public Execucao {
protected:
  // What one run left: how it answered, and its files.
  struct Rodada {
    bool interrompida = false; // a call answered as the run ended under it
    int32_t concluida = 0;     // Info_Geracao_Concluida after Finaliza_SPED
    std::string sped, erro;
    bool com_log = false;
  };

  // The example through a run; with `falha`, the n-th allocation from the
  // start of the run fails. A caller stops at the call that ended the run.
  Rodada roda(int32_t modo, uint64_t falha, bool *ocorreu = nullptr, uint64_t *alocacoes = nullptr,
              uint64_t *antes_do_fim = nullptr) {
    for (const char *nome : {"SPEDECF.txt", "erro.txt", "log.txt"})
      std::filesystem::remove(saida / nome);
    EXPECT_EQ(Define_Modo_Gravacao(modo), 0);
    Rodada rodada;
    const auto pasta = saida.string(), tabelas = entrada.string();
    {
      const Falha_Memoria memoria(falha);
      if (Inicia_ECF(pasta.c_str(), tabelas.c_str(), "0012") != 0) rodada.interrompida = true;
      for (std::size_t i = 0; i < registros.size() && !rodada.interrompida; ++i) {
        auto &registro = registros[i];
        if (Grava_Registro(registro.codigo.c_str(), registro.argumentos.data(),
                           static_cast<int32_t>(registro.argumentos.size())) != 0 &&
            Info_Geracao_Concluida() < 0)
          rodada.interrompida = true;
      }
      if (antes_do_fim != nullptr) *antes_do_fim = memoria.contadas();
      Finaliza_SPED();
      if (ocorreu != nullptr) *ocorreu = memoria.ocorreu();
      if (alocacoes != nullptr) *alocacoes = memoria.contadas();
    }
    rodada.concluida = Info_Geracao_Concluida();
    rodada.sped = existe("SPEDECF.txt") ? sped() : "";
    rodada.erro = existe("erro.txt") ? erro() : "";
    rodada.com_log = existe("log.txt");
    return rodada;
  }

  void SetUp() override {
    Execucao::SetUp();
    // The example's municipality, in the fixture's small tables.
    grava_arquivo(entrada / "municipio.res",
                  "COD_MUN;MUNICIPIO;UF\r\n3106200;Belo Horizonte;MG\r\n");
  }

  std::vector<Registro> registros = registros_do_exemplo();
};

// Every failure, wherever it falls (the start, a record, the validation
// stage at the end), leaves the same state: one message, the run ended and
// unconcluded, SPEDECF.txt holding only whole lines of the run's, no log.txt;
// and the next run is whole, as if nothing had happened.
TEST_F(FalhaDeMemoria, EmQualquerChamadaEncerraAGeracaoSemConcluiLa) {
  const std::string memoria_insuficiente = cp("Erro. Memória insuficiente: ");
  for (const int32_t modo : {FISCAREL_GRAVACAO_LINHA, FISCAREL_GRAVACAO_LOTE}) {
    SCOPED_TRACE(modo == FISCAREL_GRAVACAO_LINHA ? "linha a linha" : "em lote");
    // The first run also fills what the library keeps for the process.
    roda(modo, 0);
    uint64_t alocacoes = 0, antes_do_fim = 0;
    const auto inteira = roda(modo, 0, nullptr, &alocacoes, &antes_do_fim);
    ASSERT_EQ(inteira.concluida, 1);
    ASSERT_TRUE(inteira.com_log);
    ASSERT_EQ(inteira.erro, ""); // the example passes every check, the validation stage's too
    ASSERT_GT(antes_do_fim, 50u);
    ASSERT_GT(alocacoes, antes_do_fim + 1000);
    // Failures spread over the start and the records, and over the end: the
    // i-th of `pontos` parts of each, counted in the run just before (what
    // a run allocates depends a little on the buffers earlier runs grew).
    constexpr uint64_t pontos = 8;
    for (uint64_t i = 0; i <= 2 * pontos; ++i) {
      const uint64_t n =
          i < pontos ? 1 + i * (antes_do_fim - 1) / pontos
                     : antes_do_fim + 1 + (i - pontos) * (alocacoes - antes_do_fim - 1) / pontos;
      SCOPED_TRACE("alocação " + std::to_string(n) + " de " + std::to_string(alocacoes));
      mensagens.clear();
      bool ocorreu = false;
      const auto rodada = roda(modo, n, &ocorreu);
      ASSERT_TRUE(ocorreu);
      ASSERT_EQ(mensagens.size(), 1u);
      EXPECT_TRUE(mensagens[0].starts_with(memoria_insuficiente)) << mensagens[0];
      EXPECT_FALSE(rodada.com_log);
      EXPECT_TRUE(inteira.sped.starts_with(rodada.sped));
      EXPECT_TRUE(rodada.sped.empty() || rodada.sped.ends_with("\r\n"));
      // A start that fails opens no run: the last run's state stands.
      if (mensagens[0] == memoria_insuficiente + cp("a chamada não foi concluída."))
        EXPECT_EQ(rodada.concluida, 1);
      else
        EXPECT_EQ(rodada.concluida, -1);
      // No run was left open: the next one starts, and is whole.
      const auto seguinte = roda(modo, 0, nullptr, &alocacoes, &antes_do_fim);
      EXPECT_EQ(seguinte.concluida, 1);
      EXPECT_EQ(seguinte.sped, inteira.sped);
      EXPECT_EQ(seguinte.erro, inteira.erro);
      EXPECT_TRUE(seguinte.com_log);
    }
  }
}

// Outside a run a failed call only says so, and answers its failure.
TEST_F(FalhaDeMemoria, ForaDeUmaGeracaoSoAvisa) {
  const int32_t concluida = Info_Geracao_Concluida(); // the last run's, whichever
  const auto pasta = saida.string();
  int32_t resposta = 0;
  {
    const Falha_Memoria memoria(1);
    resposta = Inicia_ECF(pasta.c_str(), FISCAREL_TABELAS, "9999");
  }
  EXPECT_EQ(resposta, FISCAREL_FALHA_ARQUIVOS);
  EXPECT_EQ(mensagens, std::vector<std::string>{
                           cp("Erro. Memória insuficiente: a chamada não foi concluída.")});
  EXPECT_EQ(Info_Geracao_Concluida(), concluida);
}

TEST_F(FalhaDeMemoria, GeracaoAbertaOuConcluida) {
  inicia();
  EXPECT_EQ(Info_Geracao_Concluida(), 0);
  Finaliza_SPED();
  EXPECT_EQ(Info_Geracao_Concluida(), 1);
  Finaliza_SPED(); // no run: nothing changes
  EXPECT_EQ(Info_Geracao_Concluida(), 1);
}

} // namespace
