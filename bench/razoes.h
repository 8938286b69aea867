// Console report followed by each measurement's ratio to its floor, in real
// time and in CPU time (user and system; the steadier on a busy machine): the
// calls to the per-line floor, whole returns to the physical floor of the
// same return.
#pragma once

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace medicoes {

class Relatorio_Razoes : public benchmark::ConsoleReporter {
public:
  Relatorio_Razoes() : ConsoleReporter(OO_Tabular) {} // plain text: read in CI logs too
  void ReportRuns(const std::vector<Run> &execucoes) override;
  void Finalize() override;
  // A measurement stopped on an error (a wrong result, a failed generation).
  bool Houve_Erro() const { return houve_erro_; }

private:
  struct Medida {
    std::string nome;
    double real_ns, cpu_ns; // per call; a whole return per line
    double pico_mib;        // a whole return's peak memory; 0 for a call
  };
  std::vector<Medida> medidas_;
  // The validation stage of a large return, against its import.
  struct Validacao {
    std::string nome;
    double linhas, importacao_s, validacao_s, pico_mib;
  };
  std::vector<Validacao> validacoes_;
  bool houve_erro_ = false;
};

} // namespace medicoes
