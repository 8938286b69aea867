// What every export does at the boundary: a null text reads as empty, calls
// from several threads are serialised, and no exception reaches the caller.
#pragma once

#include <mutex>
#include <string_view>

#include "base/trava.h"

namespace fiscarel {

inline std::string_view Argumento(const char *texto) {
  return texto != nullptr ? std::string_view(texto) : std::string_view();
}

// Runs the body holding the exports' lock; should anything throw (memory
// exhausted), answers `falha`.
template <typename Resultado, typename Corpo> Resultado Protege(Resultado falha, Corpo &&corpo) {
  try {
    const std::lock_guard trava(Trava_Exportacoes());
    return corpo();
  } catch (...) {
    return falha;
  }
}

} // namespace fiscarel
