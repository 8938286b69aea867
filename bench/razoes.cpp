#include "razoes.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>

namespace medicoes {

void Relatorio_Razoes::ReportRuns(const std::vector<Run> &execucoes) {
  ConsoleReporter::ReportRuns(execucoes);
  for (const auto &execucao : execucoes) {
    houve_erro_ = houve_erro_ || execucao.error_occurred;
    if (execucao.error_occurred || execucao.run_type != Run::RT_Iteration) continue;
    if (const auto razao = execucao.counters.find("razao_validacao");
        razao != execucao.counters.end()) {
      const auto valor = [&](const char *nome) { return execucao.counters.at(nome).value; };
      validacoes_.push_back({execucao.run_name.function_name, valor("linhas"),
                             valor("importacao_s"), valor("validacao_s"), valor("pico_MiB")});
      continue;
    }
    double chamadas = static_cast<double>(execucao.iterations);
    double cpu = execucao.cpu_accumulated_time;
    // A generation runs in a child process: its own CPU time, per line.
    const auto linhas = execucao.counters.find("linhas");
    const auto cpu_filho = execucao.counters.find("cpu_s");
    if (linhas != execucao.counters.end() && cpu_filho != execucao.counters.end()) {
      chamadas *= linhas->second.value;
      cpu = cpu_filho->second.value;
    }
    medidas_.push_back({execucao.run_name.function_name,
                        execucao.real_accumulated_time * 1e9 / chamadas, cpu * 1e9 / chamadas});
  }
}

namespace {

double mediana(std::vector<double> valores) {
  std::sort(valores.begin(), valores.end());
  const auto meio = valores.size() / 2;
  return valores.size() % 2 == 1 ? valores[meio] : (valores[meio - 1] + valores[meio]) / 2;
}

} // namespace

// With repetitions, each measurement is its median over them, and so is the
// floor: on a virtual machine one slow round of the floor would otherwise
// skew every ratio.
void Relatorio_Razoes::Finalize() {
  std::vector<std::string> nomes;
  std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> rodadas;
  for (const auto &medida : medidas_) {
    auto &[real, cpu] = rodadas[medida.nome];
    if (real.empty()) nomes.push_back(medida.nome);
    real.push_back(medida.real_ns);
    cpu.push_back(medida.cpu_ns);
  }
  auto &saida = GetOutputStream();
  if (!validacoes_.empty())
    saida << "\nValidação de uma declaração grande (fim da geração), razão à importação\n"
          << "  medida                  linhas  importação (s)  fim (s)   razão   pico (MiB)\n";
  for (const auto &validacao : validacoes_) {
    char linha[160];
    std::snprintf(linha, sizeof linha, "  %-20s %9.0f %15.2f %8.3f %7.3f %12.1f\n",
                  validacao.nome.c_str(), validacao.linhas, validacao.importacao_s,
                  validacao.validacao_s, validacao.validacao_s / validacao.importacao_s,
                  validacao.pico_mib);
    saida << linha;
  }
  const auto piso = rodadas.find("piso");
  if (piso == rodadas.end()) return;
  const double piso_real = mediana(piso->second.first), piso_cpu = mediana(piso->second.second);
  if (piso_real <= 0 || piso_cpu <= 0) return;
  saida << "\nRazão ao piso, por chamada (gerar: por linha; medianas das rodadas)\n"
        << "  medida                 rodadas   real (ns)   razão      CPU (ns)   razão\n";
  for (const auto &nome : nomes) {
    const auto &[real, cpu] = rodadas[nome];
    const double mediana_real = mediana(real), mediana_cpu = mediana(cpu);
    char linha[160];
    std::snprintf(linha, sizeof linha, "  %-26s %3zu %11.1f %7.2f %13.1f %7.2f\n", nome.c_str(),
                  real.size(), mediana_real, mediana_real / piso_real, mediana_cpu,
                  mediana_cpu / piso_cpu);
    saida << linha;
  }
}

} // namespace medicoes
