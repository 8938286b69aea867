/*
 * Gathers the benchmark runs as they are reported and, at the end, prints each one as a ratio to
 * its floor. ReportRuns turns every successful run into a row, of validacoes_ or of medidas_, with
 * times reduced to nanoseconds per call or per line. Finalize groups the latter by name, takes
 * medians over the rounds and prints up to three tables: validations, calls against "piso", and
 * whole returns against the physical floor of the same return. A measure whose floor did not run
 * gets no row.
 */
#include "razoes.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <ostream>

namespace medicoes {

void Relatorio_Razoes::ReportRuns(const std::vector<Run> &execucoes) {
  ConsoleReporter::ReportRuns(execucoes);
  for (const auto &execucao : execucoes) {
    houve_erro_ = houve_erro_ || execucao.error_occurred;
    // With repetitions the library also reports aggregates such as mean and median; counted here,
    // they would pass for extra rounds.
    if (execucao.error_occurred || execucao.run_type != Run::RT_Iteration) continue;
    // The presence of this counter marks a validation run; its value is not read, since Finalize
    // divides the two times itself. The other four counters must then exist too, because at()
    // throws on a missing one.
    if (const auto razao = execucao.counters.find("razao_validacao");
        razao != execucao.counters.end()) {
      const auto valor = [&](const char *nome) { return execucao.counters.at(nome).value; };
      validacoes_.push_back({execucao.run_name.function_name, valor("linhas"),
                             valor("importacao_s"), valor("validacao_s"), valor("pico_MiB")});
      continue;
    }
    // Accumulated seconds over iterations give the cost of a call: 2 s over 1,000,000 iterations
    // is 2000 ns.
    double chamadas = static_cast<double>(execucao.iterations);
    double cpu = execucao.cpu_accumulated_time, pico = 0;
    // A whole return runs in a child process: its own CPU time, per line.
    const auto linhas = execucao.counters.find("linhas");
    const auto cpu_filho = execucao.counters.find("cpu_s");
    const auto pico_filho = execucao.counters.find("pico_MiB");
    // One iteration over 1,000,000 lines that takes 1.5 s becomes 1500 ns per line. cpu_s holds
    // the time of a single child, so dividing it by iterations times lines is right only because
    // these benchmarks are registered with one iteration.
    if (linhas != execucao.counters.end() && cpu_filho != execucao.counters.end()) {
      chamadas *= linhas->second.value;
      cpu = cpu_filho->second.value;
    }
    if (pico_filho != execucao.counters.end()) pico = pico_filho->second.value;
    // function_name leaves out the suffixes the library adds for iterations or manual time, so the
    // names match those that piso_fisico_de builds.
    medidas_.push_back({execucao.run_name.function_name,
                        execucao.real_accumulated_time * 1e9 / chamadas, cpu * 1e9 / chamadas,
                        pico});
  }
}

namespace {

// Needs at least one value. Takes a copy, so sorting leaves the caller's rounds in order; 1, 3, 4,
// 10 gives 3.5, the mean of the middle two.
double mediana(std::vector<double> valores) {
  std::sort(valores.begin(), valores.end());
  const auto meio = valores.size() / 2;
  return valores.size() % 2 == 1 ? valores[meio] : (valores[meio - 1] + valores[meio]) / 2;
}

// The physical floor a whole return is compared with: "piso_fisico/classico"
// for "gerar/classico"; empty for a call.
std::string piso_fisico_de(const std::string &nome) {
  // A slash alone does not make a whole return: "consulta/vCOD_NCM" has one too, hence the check
  // of the program's name.
  const auto barra = nome.find('/');
  if (barra == std::string::npos) return {};
  const auto programa = nome.substr(0, barra);
  if (programa != "piso_fisico" && programa != "gerar" && programa != "gerar_linha_a_linha" &&
      programa != "conferir")
    return {};
  return "piso_fisico" + nome.substr(barra);
}

} // namespace

// With repetitions, each measurement is its median over them, and so is the
// floor: on a virtual machine one slow round of the floor would otherwise
// skew every ratio.
void Relatorio_Razoes::Finalize() {
  // Names in order of first appearance, which the map, sorted by name, would lose.
  std::vector<std::string> nomes;
  struct Rodadas {
    std::vector<double> real, cpu, pico;
  };
  std::map<std::string, Rodadas> rodadas;
  for (const auto &medida : medidas_) {
    auto &da_medida = rodadas[medida.nome];
    if (da_medida.real.empty()) nomes.push_back(medida.nome);
    da_medida.real.push_back(medida.real_ns);
    da_medida.cpu.push_back(medida.cpu_ns);
    da_medida.pico.push_back(medida.pico_mib);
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
  // One table: each measure over its floor's medians.
  auto tabela = [&](const char *titulo, auto piso_de, bool com_pico) {
    bool cabecalho = false;
    for (const auto &nome : nomes) {
      // An empty floor name finds nothing, which is how piso_de keeps a measure out of a table.
      const auto piso = rodadas.find(piso_de(nome));
      if (piso == rodadas.end()) continue;
      const double piso_real = mediana(piso->second.real), piso_cpu = mediana(piso->second.cpu);
      // Both medians are divisors below.
      if (piso_real <= 0 || piso_cpu <= 0) continue;
      // The heading waits for the first row, so a table with no rows prints nothing at all.
      if (!cabecalho) {
        saida << "\n"
              << titulo
              << "\n  medida                         rodadas   real (ns)   razão      CPU "
              << "(ns)   razão" << (com_pico ? "   pico (MiB)" : "") << "\n";
        cabecalho = true;
      }
      const auto &medida = rodadas[nome];
      const double real = mediana(medida.real), cpu = mediana(medida.cpu);
      char linha[200];
      std::snprintf(linha, sizeof linha, "  %-34s %3zu %11.1f %7.2f %13.1f %7.2f", nome.c_str(),
                    medida.real.size(), real, real / piso_real, cpu, cpu / piso_cpu);
      saida << linha;
      if (com_pico) {
        std::snprintf(linha, sizeof linha, " %12.1f", mediana(medida.pico));
        saida << linha;
      }
      saida << "\n";
    }
  };
  // The calls, and gerar line by line per line, against a line appended on its own.
  tabela(
      "Razão ao piso, por chamada (gerar linha a linha: por linha; medianas das rodadas)",
      [](const std::string &nome) {
        const auto fisico = piso_fisico_de(nome);
        // Whole returns are left out here, except line by line, whose cost per line compares with
        // one append. "piso" is its own floor and shows a ratio of 1.00.
        return fisico.empty() || nome.starts_with("gerar_linha_a_linha/") ? std::string("piso")
                                                                          : std::string();
      },
      false);
  // Whole returns by return, in the order of their programs, whatever the
  // order the rounds ran in.
  const std::string programas[] = {"piso_fisico/", "gerar/", "gerar_linha_a_linha/", "conferir/"};
  // Sort key of a whole return: "gerar/classico" gives ("classico", 1), so returns group together
  // and the programs follow the array's order within each. The slash stays in the prefix to match
  // the array's entries.
  auto posicao = [&](const std::string &nome) {
    const auto barra = nome.find('/');
    const auto programa =
        std::find(std::begin(programas), std::end(programas), nome.substr(0, barra + 1)) -
        std::begin(programas);
    return std::make_pair(nome.substr(barra + 1), programa);
  };
  // Done after the first table, which therefore keeps the order of the runs. Calls sort before
  // whole returns and compare equal among themselves; posicao is reached only with two whole
  // returns, whose names are sure to have a slash.
  std::stable_sort(nomes.begin(), nomes.end(), [&](const std::string &a, const std::string &b) {
    const bool fisico_a = !piso_fisico_de(a).empty(), fisico_b = !piso_fisico_de(b).empty();
    if (!fisico_a || !fisico_b) return fisico_a < fisico_b;
    return posicao(a) < posicao(b);
  });
  tabela("Razão ao piso físico (ler, separar em \"|\" e gravar o mesmo retorno), por linha",
         piso_fisico_de, true);
}

} // namespace medicoes
