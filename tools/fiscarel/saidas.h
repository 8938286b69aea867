// The streams a command writes to, so that commands can run inside tests.
#pragma once

#include <ostream>

namespace ferramenta {

struct Saidas {
  std::ostream &saida;   // results: the summary, a field list, "válido"
  std::ostream &erros;   // messages
  bool terminal = false; // standard error is a terminal: progress may be shown
};

} // namespace ferramenta
