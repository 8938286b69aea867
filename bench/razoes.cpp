#include "razoes.h"

#include <cstdio>
#include <ostream>

namespace medicoes {

void Relatorio_Razoes::ReportRuns(const std::vector<Run> &execucoes) {
  ConsoleReporter::ReportRuns(execucoes);
  for (const auto &execucao : execucoes) {
    houve_erro_ = houve_erro_ || execucao.error_occurred;
    if (execucao.error_occurred || execucao.run_type != Run::RT_Iteration) continue;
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

void Relatorio_Razoes::Finalize() {
  const Medida *piso = nullptr;
  for (const auto &medida : medidas_)
    if (medida.nome == "piso") piso = &medida;
  if (piso == nullptr || piso->real_ns <= 0 || piso->cpu_ns <= 0) return;
  auto &saida = GetOutputStream();
  saida << "\nRazão ao piso, por chamada (gerar: por linha)\n"
        << "  medida                          real (ns)   razão      CPU (ns)   razão\n";
  for (const auto &medida : medidas_) {
    char linha[160];
    std::snprintf(linha, sizeof linha, "  %-26s %14.1f %7.2f %13.1f %7.2f\n", medida.nome.c_str(),
                  medida.real_ns, medida.real_ns / piso->real_ns, medida.cpu_ns,
                  medida.cpu_ns / piso->cpu_ns);
    saida << linha;
  }
}

} // namespace medicoes
