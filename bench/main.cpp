// fiscarel_medicoes: measures the library against the bare append floor,
// and whole returns against the physical floor of reading, splitting and
// writing them. Besides Google Benchmark's own flags: --linhas=N, the K155
// lines of each return (1000000 by default; 0 skips them); --entradas=PASTA
// only writes the returns there, to be measured by other means (callgrind).
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <unistd.h>

#include "ambiente.h"
#include "fiscarel.h"
#include "lancador.h"
#include "razoes.h"

namespace medicoes {
Ambiente ambiente;
} // namespace medicoes

namespace {

void FISCAREL_CALL ignora(const char *) {}

std::string pasta_entradas;

bool le_opcoes(int argc, char **argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--linhas=", 9) == 0) {
      medicoes::ambiente.linhas_geracao = std::atol(argv[i] + 9);
    } else if (std::strncmp(argv[i], "--entradas=", 11) == 0) {
      pasta_entradas = argv[i] + 11;
    } else {
      std::cerr << "opção desconhecida: " << argv[i] << '\n';
      return false;
    }
  }
  return true;
}

} // namespace

int main(int argc, char **argv) {
  if (argc > 1 && std::strncmp(argv[1], "--filho-validacao=", 18) == 0)
    return medicoes::Validacao_No_Filho(argc, argv);
  // While this program is small: its children's peaks are then their own.
  medicoes::Inicia_Lancador();
  benchmark::Initialize(&argc, argv);
  if (!le_opcoes(argc, argv)) return 2;

  namespace fs = std::filesystem;
  auto &ambiente = medicoes::ambiente;
  const fs::path pasta =
      fs::temp_directory_path() / ("fiscarel-medicoes-" + std::to_string(getpid()));
  fs::create_directories(pasta / "chamadas");
  fs::create_directories(pasta / "geracao");
  ambiente.saida = (pasta / "chamadas").string();
  ambiente.saida_geracao = (pasta / "geracao").string();
  ambiente.tabelas = FISCAREL_TABELAS;
  ambiente.ferramenta = FISCAREL_FERRAMENTA;
  ambiente.piso_fisico = FISCAREL_PISO_FISICO;
  if (!pasta_entradas.empty()) {
    const bool preparadas = medicoes::Prepara_Entradas(pasta_entradas);
    fs::remove_all(pasta);
    if (!preparadas) std::cerr << "as entradas não puderam ser preparadas\n";
    return preparadas ? 0 : 2;
  }
  ambiente.programa = fs::absolute(argv[0]).string();

  Define_Tratador_Mensagem(ignora);
  if (Inicia_SPED(ambiente.saida.c_str(), ambiente.tabelas.c_str()) != 0) {
    std::cerr << "a geração não pôde começar\n";
    return 2;
  }
  medicoes::Registra_Chamadas();
  if (ambiente.linhas_geracao > 0) {
    medicoes::Registra_Geracao_Grande();
    medicoes::Registra_Validacao_Grande();
  }
  medicoes::Relatorio_Razoes relatorio;
  benchmark::RunSpecifiedBenchmarks(&relatorio);
  benchmark::Shutdown();
  Finaliza_SPED();
  fs::remove_all(pasta);
  return relatorio.Houve_Erro() ? 1 : 0;
}
