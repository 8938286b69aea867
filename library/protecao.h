// What every export does at the boundary: a null text reads as empty, and no
// exception reaches the caller.
#pragma once

#include <string_view>

namespace fiscarel {

inline std::string_view Argumento(const char *texto) {
  return texto != nullptr ? std::string_view(texto) : std::string_view();
}

// Runs the body; should anything throw (memory exhausted), answers `falha`.
template <typename Resultado, typename Corpo> Resultado Protege(Resultado falha, Corpo &&corpo) {
  try {
    return corpo();
  } catch (...) {
    return falha;
  }
}

} // namespace fiscarel
