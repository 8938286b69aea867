// Several threads calling the library at once: every call runs whole, so the
// run ends exactly as the same calls made one after the other would end it.
#include <algorithm>
#include <atomic>
#include <thread>

#include "apoio.h"

using namespace teste;

namespace {

constexpr int chamadas_por_thread = 150;
constexpr int threads_de_linhas = 4;

// Field 3 holds at most 4 characters: every line is accepted with an
// observation, so that each call also writes its block to erro.txt.
int32_t grava_9100(int thread, int chamada) {
  const auto regra = "T" + std::to_string(thread) + "-" + std::to_string(chamada);
  const auto campos = junta({{regra, "Mensagem", "ABCDEFG"}, repete(13, "")});
  return escreve("9100", campos);
}

// Refused for its movement indicator: a diagnostics block on every call.
int32_t recusa_0001() { return Registro0001("5"); }

bool valida() {
  return vCNPJ("11222333000181") == 1 && vCNPJ("11222333000182") == 0 && vCOD_PAIS("105|") == 1 &&
         vCOD_PAIS("999|") == 0 && vUF("sp") == 1;
}

// `versao`: what Info_Versao answered with no other thread calling.
bool consulta(int32_t versao) {
  return Info_Quantidade_Campos("9100") == 16 && Info_Maximo_Campo("9100", 3) == 4 &&
         Info_Versao() == versao;
}

// erro.txt as the multiset of its blocks: each starts with an empty line.
std::vector<std::string> blocos(const std::string &texto) {
  std::vector<std::string> lista;
  const std::string inicio = "\r\n REGISTRO ";
  for (auto pos = texto.find(inicio); pos != std::string::npos;) {
    const auto proximo = texto.find(inicio, pos + 1);
    lista.push_back(texto.substr(pos, proximo - pos));
    pos = proximo;
  }
  std::sort(lista.begin(), lista.end());
  return lista;
}

std::vector<std::string> ordenadas(const std::string &texto) {
  auto lista = linhas_de(texto);
  std::sort(lista.begin(), lista.end());
  return lista;
}

class Concorrencia : public Execucao {};

TEST_F(Concorrencia, ChamadasDeVariasThreadsNaoSeMisturam) {
  // The same calls from one thread, as the reference.
  inicia();
  for (int thread = 0; thread < threads_de_linhas; ++thread)
    for (int chamada = 0; chamada < chamadas_por_thread; ++chamada)
      ASSERT_EQ(grava_9100(thread, chamada), 0);
  for (int chamada = 0; chamada < chamadas_por_thread; ++chamada)
    ASSERT_EQ(recusa_0001(), -1);
  const int32_t versao = Info_Versao();
  Finaliza_SPED();
  const auto sped_serial = sped(), erro_serial = erro(), log_serial = log();

  inicia();
  std::atomic<int> falhas{0};
  std::vector<std::thread> threads;
  for (int thread = 0; thread < threads_de_linhas; ++thread)
    threads.emplace_back([thread, &falhas] {
      for (int chamada = 0; chamada < chamadas_por_thread; ++chamada)
        if (grava_9100(thread, chamada) != 0) ++falhas;
    });
  threads.emplace_back([&falhas] {
    for (int chamada = 0; chamada < chamadas_por_thread; ++chamada)
      if (recusa_0001() != -1) ++falhas;
  });
  threads.emplace_back([versao, &falhas] {
    for (int chamada = 0; chamada < chamadas_por_thread; ++chamada)
      if (!valida() || !consulta(versao)) ++falhas;
  });
  for (auto &thread : threads)
    thread.join();
  Finaliza_SPED();

  EXPECT_EQ(falhas, 0);
  EXPECT_EQ(ordenadas(sped()), ordenadas(sped_serial));
  EXPECT_EQ(blocos(erro()), blocos(erro_serial));
  EXPECT_EQ(log(), log_serial);
  EXPECT_TRUE(mensagens.empty());
}

} // namespace
