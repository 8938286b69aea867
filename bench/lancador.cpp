/*
 * Runs commands through a helper process forked early, so that each command's exit status, CPU
 * time and peak memory are measured apart from this program. Inicia_Lancador sets up two pipes and
 * forks the helper; Executa sends one request down the first pipe and blocks on the second until
 * the answer comes. Requests and answers carry no identifier, so they match only by being strictly
 * one at a time. Without a started helper, Executa returns a default Processo, whose code is -1.
 */
#include "lancador.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

namespace medicoes {

namespace {

int pedidos = -1, respostas = -1; // this program's ends of the two pipes

// Crosses the pipe as raw bytes: both ends are the same program, so the layout agrees, but a
// pointer or std::string in here would mean nothing on the other side.
struct Resposta {
  int codigo;
  double cpu;
  long pico_kib;
};

// A pipe may take only part of the bytes, so the loop goes on from where the last write stopped.
bool escreve(int descritor, const void *dados, std::size_t tamanho) {
  const auto *bytes = static_cast<const char *>(dados);
  while (tamanho > 0) {
    const auto escritos = write(descritor, bytes, tamanho);
    if (escritos <= 0) return false;
    bytes += escritos;
    tamanho -= static_cast<std::size_t>(escritos);
  }
  return true;
}

bool le(int descritor, void *dados, std::size_t tamanho) {
  auto *bytes = static_cast<char *>(dados);
  while (tamanho > 0) {
    const auto lidos = read(descritor, bytes, tamanho);
    if (lidos <= 0) return false;
    bytes += lidos;
    tamanho -= static_cast<std::size_t>(lidos);
  }
  return true;
}

// The length goes first because the pipe keeps no boundaries: "gerar" travels as a 4-byte 5 and
// then five bytes, with no terminator.
bool escreve_texto(int descritor, const std::string &texto) {
  const auto tamanho = static_cast<uint32_t>(texto.size());
  return escreve(descritor, &tamanho, sizeof tamanho) &&
         escreve(descritor, texto.data(), texto.size());
}

bool le_texto(int descritor, std::string &texto) {
  uint32_t tamanho = 0;
  if (!le(descritor, &tamanho, sizeof tamanho)) return false;
  texto.resize(tamanho);
  return le(descritor, texto.data(), tamanho);
}

// The launcher: each request is the output file and the arguments; each
// answer the child's exit status, CPU time and peak memory.
[[noreturn]] void lancador(int entrada, int saida) {
  for (;;) {
    std::string arquivo;
    uint32_t quantidade = 0;
    // End of file on the pipe means the main program has closed its end or exited. _exit leaves
    // without running the exit handlers or flushing the stdio buffers inherited from it.
    if (!le_texto(entrada, arquivo) || !le(entrada, &quantidade, sizeof quantidade)) _exit(0);
    std::vector<std::string> argumentos(quantidade);
    for (auto &argumento : argumentos)
      if (!le_texto(entrada, argumento)) _exit(0);
    // These point into the strings of argumentos, which must stay unchanged until execv.
    std::vector<char *> argv;
    for (auto &argumento : argumentos)
      argv.push_back(argumento.data());
    argv.push_back(nullptr);
    // The -1 stays when fork fails or a signal ends the child.
    Resposta resposta{-1, 0, 0};
    const pid_t filho = fork();
    if (filho == 0) {
      const int destino = open(arquivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int nulo = open("/dev/null", O_WRONLY);
      dup2(destino, STDOUT_FILENO);
      dup2(nulo, STDERR_FILENO);
      execv(argv[0], argv.data());
      // Reached only when execv fails; 127 is also the shell's code for a command not found.
      _exit(127);
    }
    int situacao = 0;
    rusage uso{};
    // wait4 gives the usage of this one child, where getrusage would mix in the earlier ones.
    if (filho > 0 && wait4(filho, &situacao, 0, &uso) == filho) {
      const auto segundos = [](const timeval &t) { return t.tv_sec + t.tv_usec / 1e6; };
      resposta.cpu = segundos(uso.ru_utime) + segundos(uso.ru_stime);
      resposta.pico_kib = uso.ru_maxrss;
      if (WIFEXITED(situacao)) resposta.codigo = WEXITSTATUS(situacao);
    }
    if (!escreve(saida, &resposta, sizeof resposta)) _exit(0);
  }
}

} // namespace

void Inicia_Lancador() {
  int ida[2], volta[2];
  if (pipe(ida) != 0 || pipe(volta) != 0) return;
  const pid_t lancador_pid = fork();
  if (lancador_pid == 0) {
    // If the helper kept its copy of the write end, its read would never see end of file after the
    // main program exits.
    close(ida[1]);
    close(volta[0]);
    lancador(ida[0], volta[1]);
  }
  close(ida[0]);
  close(volta[1]);
  if (lancador_pid < 0) {
    close(ida[1]);
    close(volta[0]);
    return;
  }
  pedidos = ida[1];
  respostas = volta[0];
}

Processo Executa(const std::vector<std::string> &argumentos, const std::string &saida) {
  Processo processo;
  const auto inicio = std::chrono::steady_clock::now();
  bool enviado = pedidos >= 0 && escreve_texto(pedidos, saida);
  const auto quantidade = static_cast<uint32_t>(argumentos.size());
  enviado = enviado && escreve(pedidos, &quantidade, sizeof quantidade);
  for (const auto &argumento : argumentos)
    enviado = enviado && escreve_texto(pedidos, argumento);
  Resposta resposta{};
  if (!enviado || !le(respostas, &resposta, sizeof resposta)) return processo;
  processo.segundos =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  processo.codigo = resposta.codigo;
  processo.cpu = resposta.cpu;
  processo.pico_kib = resposta.pico_kib;
  return processo;
}

} // namespace medicoes
