// Scripted faults in the library's file calls: the tests replace the
// entries of its call table and put the system's calls back afterwards.
#pragma once

#include <cerrno>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "base/chamadas_arquivo.h"

namespace teste {

// What one read or write call of a scripted file does.
struct Passo {
  enum class Tipo { parcial, erro, nada } tipo;
  long valor = 0; // bytes moved for real (parcial) or the errno (erro)
};
inline Passo parcial(long bytes) { return {Passo::Tipo::parcial, bytes}; }
inline Passo falha(int numero) { return {Passo::Tipo::erro, numero}; }
inline Passo nada() { return {Passo::Tipo::nada}; }

// The write faults a file must survive whole: each with its steps, whether
// the close then fails, and whether the write ends up done (`gravado`).
struct Falha_Gravacao {
  const char *nome;
  std::vector<Passo> passos;
  bool fechamento_falha;
  bool gravado;
};
inline const std::vector<Falha_Gravacao> &falhas_de_gravacao() {
  static const std::vector<Falha_Gravacao> casos = {
      {"parte gravada, depois disco cheio", {parcial(10), falha(ENOSPC)}, false, false},
      {"nada gravado, erro de E/S", {falha(EIO)}, false, false},
      {"parte gravada, depois nenhum byte", {parcial(5), nada()}, false, false},
      {"disco cheio já no primeiro byte", {falha(ENOSPC)}, false, false},
      {"tudo gravado, mas o fechamento falha", {}, true, false},
      {"interrupções e escritas parciais",
       {falha(EINTR), parcial(7), falha(EINTR), parcial(3)},
       false,
       true},
  };
  return casos;
}

// Installed while alive; files are named by the end of their path.
class Falhas_Arquivo {
public:
  Falhas_Arquivo();
  ~Falhas_Arquivo();
  Falhas_Arquivo(const Falhas_Arquivo &) = delete;
  Falhas_Arquivo &operator=(const Falhas_Arquivo &) = delete;

  // Each write call to the file takes the next step; then writes run normally.
  void escritas(const std::string &arquivo, std::vector<Passo> passos);
  // The same for read calls.
  void leituras(const std::string &arquivo, std::vector<Passo> passos);
  // The file's next close closes it, then fails with EIO.
  void fechamento_falha(const std::string &arquivo);
  // Every truncation fails with EIO.
  void truncamento_falha() { trunca_falha_ = true; }
  // Counts the opens of the file from now on.
  void observa(const std::string &arquivo) { roteiros_[arquivo]; }
  // How many times an observed or scripted file was opened.
  int aberturas(const std::string &arquivo) const;
  // Back to normal calls, keeping the counts.
  void esquece();

private:
  struct Roteiro {
    std::deque<Passo> escritas, leituras;
    bool fechamento_falha = false;
    int aberturas = 0;
  };
  Roteiro *roteiro_de(fiscarel::Descritor descritor);

  std::map<std::string, Roteiro> roteiros_;
  std::map<fiscarel::Descritor, std::string> abertos_; // descriptor -> file name
  bool trunca_falha_ = false;

  friend struct Chamadas_Falsas;
};

} // namespace teste
