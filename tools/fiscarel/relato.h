// What the user reads on standard error while a command runs: the tool's
// own messages and, while a Relato lives, the library's messages too.
#pragma once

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

private:
  std::ostream &erros_;
  Progresso *progresso_ = nullptr;
  Relato *anterior_;
};

} // namespace ferramenta
