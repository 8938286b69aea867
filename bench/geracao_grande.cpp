// `fiscarel gerar` on a generated file of K155 lines, run as a child process
// so that its time and peak memory are its own.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <string>

#include "ambiente.h"

namespace medicoes {

namespace {

std::string gera_entrada(long linhas) {
  const std::string caminho = ambiente.saida + "/entrada-grande.txt";
  std::ofstream arquivo(caminho, std::ios::binary);
  // The 0000 chooses the layout: the classic one, whose K155 writer is the
  // one the calls measure.
  arquivo << "|0000|LECF|0004|24513687000127|EMPRESA DE MEDICAO LTDA|0|0|||01012025|31122025|N||"
             "0||\r\n";
  for (long i = 1; i < linhas; ++i)
    arquivo << linha_k155;
  return caminho;
}

struct Resultado {
  bool sucesso = false;
  double segundos = 0, cpu = 0;
  long pico_kib = 0;
};

Resultado executa_ferramenta(const std::string &entrada, const std::string &saida) {
  Resultado resultado;
  const auto inicio = std::chrono::steady_clock::now();
  const pid_t filho = fork();
  if (filho == 0) {
    const int nulo = open("/dev/null", O_WRONLY);
    dup2(nulo, STDOUT_FILENO);
    dup2(nulo, STDERR_FILENO);
    execl(ambiente.ferramenta.c_str(), "fiscarel", "gerar", entrada.c_str(), "--saida",
          saida.c_str(), "--tabelas", ambiente.tabelas.c_str(), static_cast<char *>(nullptr));
    _exit(127);
  }
  int situacao = 0;
  rusage uso{};
  if (filho < 0 || wait4(filho, &situacao, 0, &uso) != filho) return resultado;
  resultado.segundos =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  auto em_segundos = [](const timeval &t) { return t.tv_sec + t.tv_usec / 1e6; };
  resultado.cpu = em_segundos(uso.ru_utime) + em_segundos(uso.ru_stime);
  resultado.pico_kib = uso.ru_maxrss;
  // Exit 0: every line accepted, which the measurement relies on.
  resultado.sucesso = WIFEXITED(situacao) && WEXITSTATUS(situacao) == 0;
  return resultado;
}

void geracao_grande(benchmark::State &estado) {
  const auto entrada = gera_entrada(ambiente.linhas_geracao);
  const std::string &saida = ambiente.saida_geracao;
  for (auto _ : estado) {
    const auto resultado = executa_ferramenta(entrada, saida);
    if (!resultado.sucesso) {
      estado.SkipWithError("fiscarel gerar falhou ou recusou linhas");
      break;
    }
    estado.SetIterationTime(resultado.segundos);
    estado.counters["linhas"] = static_cast<double>(ambiente.linhas_geracao);
    estado.counters["cpu_s"] = resultado.cpu;
    estado.counters["pico_MiB"] = static_cast<double>(resultado.pico_kib) / 1024.0;
  }
  unlink(entrada.c_str());
}

} // namespace

void Registra_Geracao_Grande() {
  benchmark::RegisterBenchmark("gerar", geracao_grande)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

} // namespace medicoes
