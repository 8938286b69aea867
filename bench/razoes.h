// Console report followed by each measurement's ratio to the floor, in real
// time and in CPU time (user and system; the steadier on a busy machine).
#pragma once

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace medicoes {

class Relatorio_Razoes : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &execucoes) override;
  void Finalize() override;

private:
  struct Medida {
    std::string nome;
    double real_ns, cpu_ns; // per call; a generation per line written
  };
  std::vector<Medida> medidas_;
};

} // namespace medicoes
