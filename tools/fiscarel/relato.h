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

  // One message line (UTF-8), with the progress indicator moved out of the way.
  void escreve(std::string_view texto);
  void acompanha(Progresso *progresso) { progresso_ = progresso; }
  // Also hands every library message (UTF-8) to `ouvinte`; empty to stop.
  void ouve_biblioteca(std::function<void(std::string_view)> ouvinte) {
    ouvinte_ = std::move(ouvinte);
  }
  void da_biblioteca(std::string_view mensagem);

private:
  std::ostream &erros_;
  Progresso *progresso_ = nullptr;
  std::function<void(std::string_view)> ouvinte_;
  Relato *anterior_;
};

} // namespace ferramenta
