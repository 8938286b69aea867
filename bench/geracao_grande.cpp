// Whole returns, each program run as a child process so that its time, CPU
// and peak memory are its own: the physical floor (piso_fisico.c), `fiscarel
// gerar` batched and line by line, and `fiscarel conferir`, on a classic
// return and on one of Leiaute 12, made of K155 lines but for a few; and
// conferir on that return with one impossible K030 date, whose memory must
// stay that of a short file (the run lets go of what validation would read).
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "ambiente.h"
#include "lancador.h"

namespace medicoes {

namespace {

namespace fs = std::filesystem;

struct Retorno {
  const char *nome;
  std::string abertura; // the registers before the K155 lines
  std::string fecho;    // and after them, before block 9
};

const char k155[] = "|K155|1.01.01.01|CC1|1000,00|D|500,00|200,00|1300,00|D|\r\n";

// The small return of a company in the lucro real (exemplos/), which every
// validation rule of Leiaute 12 passes, its K155 lines made the bench's: the
// K block's records up to K030 and from K355 on around them, block 9 left
// to gerar and every closer's count to it. Account 1.01 is analytic there.
Retorno leiaute_12() {
  Retorno retorno{"leiaute12", {}, {}};
  std::ifstream arquivo(std::string(FISCAREL_TABELAS) + "/../lucro-real-anual-0012.txt",
                        std::ios::binary);
  std::string linha;
  bool depois = false;
  while (std::getline(arquivo, linha)) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    const auto codigo = linha.substr(1, 4);
    if (codigo == "K155" || codigo == "K156") continue;
    if (codigo.starts_with('9')) break;
    if (codigo == "K355") depois = true;
    if (codigo.ends_with("990")) linha = "|" + codigo + "||";
    (depois ? retorno.fecho : retorno.abertura) += linha + "\r\n";
  }
  return retorno;
}
const char k155_12[] = "|K155|1.01||1000,00|D|500,00|200,00|1300,00|D|\r\n";

const Retorno retornos[] = {
    {"classico",
     "|0000|LECF|0004|11222333000181|EMPRESA EXEMPLO LTDA|0|0|||01012025|31122025|N||0||\r\n"
     "|0001|0|\r\n|0990|3|\r\n|K001|0|\r\n|K030|01012025|31122025|A00|\r\n",
     "|K990|0|\r\n"},
    leiaute_12(),
};

std::vector<std::string> gerar(const std::string &entrada, bool linha_a_linha) {
  std::vector<std::string> argumentos = {
      ambiente.ferramenta,    "gerar",     entrada,         "--saida",
      ambiente.saida_geracao, "--tabelas", ambiente.tabelas};
  if (linha_a_linha) argumentos.push_back("--linha-a-linha");
  return argumentos;
}

// The input of the measurements: what `gerar` writes for the body, so that
// it is a whole return with its block 9, which gerar writes back the same,
// and the exit code gerar and conferir give it: 0, or 1 where the bench's
// repeated balances cannot agree with the return's referential statements
// (the whole validation runs either way). Empty when gerar could not write it.
struct Entrada {
  std::string caminho;
  int codigo = 0;
};
Entrada prepara_entrada(const Retorno &retorno, long linhas) {
  const std::string corpo = ambiente.saida + "/corpo-" + retorno.nome + ".txt";
  {
    std::ofstream arquivo(corpo, std::ios::binary);
    arquivo << retorno.abertura;
    const char *linha = std::string_view(retorno.nome) == "classico" ? k155 : k155_12;
    for (long i = 0; i < linhas; ++i)
      arquivo << linha;
    arquivo << retorno.fecho;
  }
  const auto resultado = Executa(gerar(corpo, false));
  fs::remove(corpo);
  if (resultado.codigo != 0 && resultado.codigo != 1) return {};
  const std::string entrada = ambiente.saida + "/entrada-" + retorno.nome + ".txt";
  std::error_code erro;
  fs::rename(ambiente.saida_geracao + "/SPEDECF.txt", entrada, erro);
  if (erro) return {};
  return {entrada, resultado.codigo};
}

enum class Programa { piso_fisico, gerar, gerar_linha_a_linha, conferir };

std::vector<std::string> argumentos(Programa programa, const std::string &entrada) {
  switch (programa) {
  case Programa::piso_fisico:
    return {ambiente.piso_fisico, entrada, ambiente.saida_geracao + "/SPEDECF.txt"};
  case Programa::gerar:
    return gerar(entrada, false);
  case Programa::gerar_linha_a_linha:
    return gerar(entrada, true);
  case Programa::conferir:
    return {ambiente.ferramenta, "conferir", entrada, "--tabelas", ambiente.tabelas};
  }
  return {};
}

void arquivo_inteiro(benchmark::State &estado, Programa programa, std::string entrada, long linhas,
                     int codigo_esperado) {
  if (entrada.empty()) {
    estado.SkipWithError("a entrada não pôde ser preparada (fiscarel gerar falhou)");
    return;
  }
  for (auto _ : estado) {
    // The exit code the input gives (prepara_entrada; 1 for the return with a
    // planted fault): anything else means the program failed.
    const auto resultado = Executa(argumentos(programa, entrada));
    if (resultado.codigo != codigo_esperado) {
      estado.SkipWithError("o programa falhou ou achou problemas na entrada");
      break;
    }
    estado.SetIterationTime(resultado.segundos);
    estado.counters["linhas"] = static_cast<double>(linhas);
    estado.counters["cpu_s"] = resultado.cpu;
    estado.counters["pico_MiB"] = static_cast<double>(resultado.pico_kib) / 1024.0;
  }
}

// A copy of `entrada` whose K030 opens on 31 February.
std::string com_k030_invalido(const std::string &entrada) {
  if (entrada.empty()) return {};
  std::ifstream origem(entrada, std::ios::binary);
  std::string texto((std::istreambuf_iterator<char>(origem)), std::istreambuf_iterator<char>());
  const auto k030 = texto.find("|K030|01012025|");
  if (k030 == std::string::npos) return {};
  texto.replace(k030 + 6, 8, "31022025");
  const std::string copia = ambiente.saida + "/entrada-k030-invalido.txt";
  std::ofstream(copia, std::ios::binary) << texto;
  return copia;
}

long conta_linhas(const std::string &arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  long linhas = 0;
  for (std::string linha; std::getline(entrada, linha);)
    ++linhas;
  return linhas;
}

void registra(const char *nome, Programa programa, const std::string &entrada, long linhas,
              int codigo_esperado) {
  benchmark::RegisterBenchmark(nome, arquivo_inteiro, programa, entrada, linhas, codigo_esperado)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

} // namespace

bool Prepara_Entradas(const std::string &pasta) {
  for (const auto &retorno : retornos) {
    const auto entrada = prepara_entrada(retorno, ambiente.linhas_geracao).caminho;
    std::error_code erro;
    if (entrada.empty() || !fs::copy_file(entrada, fs::path(pasta) / fs::path(entrada).filename(),
                                          fs::copy_options::overwrite_existing, erro))
      return false;
  }
  return true;
}

void Registra_Geracao_Grande() {
  const std::pair<Programa, const char *> programas[] = {
      {Programa::piso_fisico, "piso_fisico"},
      {Programa::gerar, "gerar"},
      {Programa::gerar_linha_a_linha, "gerar_linha_a_linha"},
      {Programa::conferir, "conferir"},
  };
  for (const auto &retorno : retornos) {
    const auto [entrada, codigo] = prepara_entrada(retorno, ambiente.linhas_geracao);
    if (entrada.empty())
      std::cerr << "fiscarel gerar não preparou a entrada " << retorno.nome << '\n';
    const long linhas = conta_linhas(entrada);
    for (const auto &[programa, nome] : programas)
      registra((std::string(nome) + "/" + retorno.nome).c_str(), programa, entrada, linhas,
               programa == Programa::piso_fisico ? 0 : codigo);
    if (std::string_view(retorno.nome) == "leiaute12")
      registra("conferir/leiaute12_k030_invalido", Programa::conferir, com_k030_invalido(entrada),
               linhas, 1);
  }
}

} // namespace medicoes
