// The validation stage of a large Leiaute 12 return against its import: a
// child process writes a generated return through the library
// (Grava_Registro: fields, structure, the record store) and then ends the
// run (Finaliza_SPED: the rules, erro.txt, log.txt). Each stage is timed in
// the child, which also reports its peak memory. The same return in Leiaute
// 10, which has no rules, gives what the run costs without them.
#include <sys/resource.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ambiente.h"
#include "fiscarel.h"
#include "lancador.h"

namespace medicoes {

namespace {

constexpr std::string_view opcao_filho = "--filho-validacao=";

struct Medida {
  double importacao_s = 0, validacao_s = 0;
  long pico_kib = 0;
  int32_t erros_importacao = 0;
  long linhas = 0;
};

// A company's chart of accounts (J050 with its J051) and its balances (K155)
// in four quarters, each account carried from one to the next, debits equal
// to credits and balances summing to zero: the rules read every record and
// find nothing in them. Each account takes six lines.
class Gerador {
public:
  Gerador(const char *leiaute, long linhas) : leiaute_(leiaute), contas_((linhas - 20) / 12 * 2) {}

  template <typename Grava> void Gera(Grava &&grava) {
    grava("0000", {"LECF", leiaute_, "24513687000127", "EMPRESA DE MEDICAO LTDA", "0", "0", "", "",
                   "01012025", "31122025", "N", "", "0"});
    grava("0001", {"0"});
    grava("0010", {"", "N", "1", "T", "01", "RRRR", "", "", "", "", "", ""});
    std::vector<std::string> indicadores = {"1", ""};
    indicadores.resize(Leiaute_Quantidade_Campos(leiaute_, "0020"), "N");
    grava("0020", indicadores);
    grava("0030", {"2062", "4639701", "RUA DAS PALMEIRAS", "1250", "", "JARDIM DO LAGO", "SP",
                   "3509502", "13050415", "1932104455", "fiscal@empresa.com.br"});
    grava("0930",
          {"ANA BEATRIZ MONTEIRO", "35846127053", "203", "", "ana@empresa.com.br", "1932104455"});
    grava("0930", {"CARLOS EDUARDO LIMA", "41290735670", "900", "1SP234567O8",
                   "carlos@contabil.com.br", "1932107788"});
    grava("0990", {""});
    grava("J001", {"0"});
    for (long conta = 0; conta < contas_; ++conta) {
      grava("J050", {"01012025", "01", "A", "1", codigo(conta), "", "CONTA"});
      grava("J051", {"", "1.01.01.01.01"});
    }
    grava("J990", {""});
    grava("K001", {"0"});
    const char *trimestres[][3] = {{"01012025", "31032025", "T01"},
                                   {"01042025", "30062025", "T02"},
                                   {"01072025", "30092025", "T03"},
                                   {"01102025", "31122025", "T04"}};
    for (const auto &trimestre : trimestres) {
      grava("K030", {trimestre[0], trimestre[1], trimestre[2]});
      for (long conta = 0; conta < contas_; ++conta) {
        const char *indicador = conta % 2 == 0 ? "D" : "C";
        grava("K155",
              {codigo(conta), "", "100,00", indicador, "50,00", "50,00", "100,00", indicador});
      }
    }
    grava("K990", {""});
    grava("9001", {"0"});
  }

private:
  const char *leiaute_;
  long contas_;
  std::string codigo_;

  const std::string &codigo(long conta) {
    codigo_ = "1.01." + std::to_string(conta);
    return codigo_;
  }
};

Medida mede_no_filho(const char *leiaute) {
  Medida medida;
  const auto pasta = ambiente.saida_geracao + "/" + leiaute;
  std::error_code erro;
  std::filesystem::create_directories(pasta, erro);
  using Relogio = std::chrono::steady_clock;
  const auto inicio = Relogio::now();
  if (Inicia_ECF(pasta.c_str(), ambiente.tabelas.c_str(), leiaute) != 0) return medida;
  std::vector<const char *> argumentos;
  Gerador(leiaute, ambiente.linhas_geracao)
      .Gera([&](const char *codigo, const std::vector<std::string> &campos) {
        argumentos.clear();
        for (const auto &campo : campos)
          argumentos.push_back(campo.c_str());
        Grava_Registro(codigo, argumentos.data(), static_cast<int32_t>(argumentos.size()));
        ++medida.linhas;
      });
  const char *vazio[] = {""};
  Grava_Registro("9900", nullptr, 0);
  Grava_Registro("9990", vazio, 1);
  Grava_Registro("9999", vazio, 1);
  const auto importado = Relogio::now();
  medida.erros_importacao = Info_Total_Achados(FISCAREL_ETAPA_IMPORTACAO, FISCAREL_GRAVIDADE_ERRO);
  Finaliza_SPED();
  const auto fim = Relogio::now();
  medida.importacao_s = std::chrono::duration<double>(importado - inicio).count();
  medida.validacao_s = std::chrono::duration<double>(fim - importado).count();
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  medida.pico_kib = uso.ru_maxrss;
  std::filesystem::remove_all(pasta, erro);
  return medida;
}

// The run in a child process of its own (this program, started again), so
// that its peak memory is its own and no run of this process is open in it;
// it writes its measure to a file.
Medida mede(const char *leiaute) {
  Medida medida;
  const auto arquivo = ambiente.saida + "/medida-validacao";
  const auto processo = Executa({ambiente.programa, std::string(opcao_filho) + leiaute,
                                 "--linhas=" + std::to_string(ambiente.linhas_geracao),
                                 "--saida=" + ambiente.saida_geracao},
                                arquivo);
  std::ifstream resultado(arquivo, std::ios::binary);
  if (processo.codigo != 0 || !resultado.read(reinterpret_cast<char *>(&medida), sizeof medida))
    medida = {};
  std::error_code erro;
  std::filesystem::remove(arquivo, erro);
  return medida;
}

void validacao_grande(benchmark::State &estado, const char *leiaute) {
  for (auto _ : estado) {
    const auto medida = mede(leiaute);
    if (medida.linhas == 0 || medida.erros_importacao != 0) {
      estado.SkipWithError("a geração falhou ou recusou linhas");
      break;
    }
    estado.SetIterationTime(medida.importacao_s + medida.validacao_s);
    estado.counters["linhas"] = static_cast<double>(medida.linhas);
    estado.counters["importacao_s"] = medida.importacao_s;
    estado.counters["validacao_s"] = medida.validacao_s;
    estado.counters["razao_validacao"] = medida.validacao_s / medida.importacao_s;
    estado.counters["pico_MiB"] = static_cast<double>(medida.pico_kib) / 1024.0;
  }
}

} // namespace

int Validacao_No_Filho(int argc, char **argv) {
  std::string leiaute;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argumento = argv[i];
    if (argumento.starts_with(opcao_filho)) leiaute = argumento.substr(opcao_filho.size());
    if (argumento.starts_with("--linhas=")) ambiente.linhas_geracao = std::atol(argv[i] + 9);
    if (argumento.starts_with("--saida=")) ambiente.saida_geracao = argumento.substr(8);
  }
  ambiente.tabelas = FISCAREL_TABELAS;
  const auto medida = mede_no_filho(leiaute.c_str());
  return write(STDOUT_FILENO, &medida, sizeof medida) == sizeof medida ? 0 : 1;
}

void Registra_Validacao_Grande() {
  for (const auto &[nome, leiaute] :
       {std::pair{"validacao_0012", "0012"}, std::pair{"sem_regras_0010", "0010"}})
    benchmark::RegisterBenchmark(nome, validacao_grande, leiaute)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace medicoes
