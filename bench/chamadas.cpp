// One call at a time: the bare append, the writer calls and the lookups.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>

#include "alocacoes.h"
#include "ambiente.h"
#include "fiscarel.h"

namespace medicoes {

namespace {

// The cost a writer call cannot go below: open in append mode, write the
// line, close, as the library does for every accepted line.
void piso(benchmark::State &estado) {
  const std::string caminho = ambiente.saida + "/piso.txt";
  const auto tamanho = std::strlen(linha_k155);
  for (auto _ : estado) {
    const int arquivo = open(caminho.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (arquivo < 0 || write(arquivo, linha_k155, tamanho) != static_cast<ssize_t>(tamanho) ||
        close(arquivo) != 0) {
      estado.SkipWithError("o piso não pôde gravar");
      break;
    }
  }
}

int32_t k155(const char *indicador) {
  return RegistroK155("1.01.01.01", "CC1", "1000,00", indicador, "500,00", "200,00", "1300,00",
                      "D");
}

std::string sped() {
  std::ifstream arquivo(ambiente.saida + "/SPEDECF.txt", std::ios::binary);
  return {std::istreambuf_iterator<char>(arquivo), {}};
}

// Runs `chamada` per iteration and reports the allocations it made.
template <typename Chamada> void mede(benchmark::State &estado, int32_t esperado, Chamada chamada) {
  const auto antes = Alocacoes();
  for (auto _ : estado) {
    if (chamada() != esperado) {
      estado.SkipWithError("resultado inesperado");
      break;
    }
  }
  estado.counters["alocacoes"] = benchmark::Counter(static_cast<double>(Alocacoes() - antes),
                                                    benchmark::Counter::kAvgIterations);
}

void aceita(benchmark::State &estado) {
  // The comparison with the floor holds only for the very same bytes.
  const auto antes = sped().size();
  if (k155("D") != 0 || sped().substr(antes) != linha_k155) {
    estado.SkipWithError("a linha aceita difere da linha do piso");
    return;
  }
  mede(estado, 0, [] { return k155("D"); });
}

void recusa(benchmark::State &estado) {
  mede(estado, -1, [] { return k155("X"); });
}

// Writes `codigo` with these fields in a catalogue run; 0 when written.
int32_t grava(const char *codigo, std::initializer_list<const char *> campos) {
  return Grava_Registro(codigo, std::data(campos), static_cast<int32_t>(campos.size()));
}

// The same K155 line in a run of Leiaute 12, written through the catalogue:
// it must cost no more than the fixed writer's call.
void aceita_catalogo(benchmark::State &estado) {
  Finaliza_SPED();
  const bool aberta = Inicia_ECF(ambiente.saida.c_str(), ambiente.tabelas.c_str(), "0012") == 0 &&
                      grava("0000", {"LECF", "0012", "11222333000181", "EMPRESA", "0", "0", "", "",
                                     "01012025", "31122025", "N", "", "0"}) == 0 &&
                      grava("K001", {"0"}) == 0 &&
                      grava("K030", {"01012025", "31122025", "A00"}) == 0;
  const auto k155 = [] {
    return grava("K155", {"1.01.01.01", "CC1", "1000,00", "D", "500,00", "200,00", "1300,00", "D"});
  };
  const auto antes = sped().size();
  if (!aberta || k155() != 0 || sped().substr(antes) != linha_k155)
    estado.SkipWithError("a linha do catálogo difere da linha do piso");
  else
    mede(estado, 0, k155);
  // The other measures run in the classic run again.
  Finaliza_SPED();
  Inicia_SPED(ambiente.saida.c_str(), ambiente.tabelas.c_str());
}

// An export that does nothing but take and release the exports' lock: what
// serialising the calls costs when only one thread calls.
void trava(benchmark::State &estado) {
  const int32_t leiautes = Info_Quantidade_Leiautes();
  mede(estado, leiautes, [] { return Info_Quantidade_Leiautes(); });
}

template <uint8_t(FISCAREL_CALL *validador)(const char *)>
void consulta(benchmark::State &estado, const char *codigo) {
  if (validador(codigo) != 1) { // the first call also loads the table
    estado.SkipWithError("código não encontrado na tabela");
    return;
  }
  mede(estado, 1, [codigo] { return validador(codigo); });
}

} // namespace

void Registra_Chamadas() {
  benchmark::RegisterBenchmark("piso", piso);
  benchmark::RegisterBenchmark("aceita", aceita);
  benchmark::RegisterBenchmark("recusa", recusa);
  benchmark::RegisterBenchmark("aceita_catalogo", aceita_catalogo);
  benchmark::RegisterBenchmark("trava", trava);
  // Codes near the end of each table, the worst place for a file scan.
  benchmark::RegisterBenchmark("consulta/vCOD_CFOP", consulta<vCOD_CFOP>, "7949|");
  benchmark::RegisterBenchmark("consulta/vCOD_NCM", consulta<vCOD_NCM>, "97069000|");
  benchmark::RegisterBenchmark("consulta/vCod_Municipio", consulta<vCod_Municipio>, "5300108|");
  benchmark::RegisterBenchmark("consulta/vCOD_PAIS", consulta<vCOD_PAIS>, "9970|");
}

} // namespace medicoes
