// What the user reads on standard error while a command runs: the tool's
// own messages and, while a Relato lives, the library's messages too.
#pragma once

#include <functional>
#include <ostream>
#include <string_view>

namespace ferramenta {

class Progresso;

class Relato {
public:
  // Installs the library's message sink; the destructor gives it back to the
  // Relato that had it, or restores the default.
  explicit Relato(std::ostream &erros);
  ~Relato();
  Relato(const Relato &) = delete;
  Relato &operator=(const Relato &) = delete;

  // One message line (UTF-8), with the progress indicator moved out of the
  // way and control characters other than line ends escaped (visivel).
  void escreve(std::string_view texto);
  void acompanha(Progresso *progresso) { progresso_ = progresso; }
  // Also hands every library message (UTF-8) to `ouvinte`; empty to stop.
  void ouve_biblioteca(std::function<void(std::string_view)> ouvinte) {
    ouvinte_ = std::move(ouvinte);
  }
  void da_biblioteca(std::string_view mensagem);
  // The library's messages name folder `pasta` (the run's temporary folder,
  // as the library writes it) as `nome` (the folder the user gave); empty:
  // as they come.
  void nomeia_pasta(std::string pasta, std::string nome) {
    pasta_ = std::move(pasta);
    nome_pasta_ = std::move(nome);
  }

private:
  std::ostream &erros_;
  std::string pasta_, nome_pasta_;
  Progresso *progresso_ = nullptr;
  std::function<void(std::string_view)> ouvinte_;
  Relato *anterior_;
};

} // namespace ferramenta
