// What every export does at the boundary: a null text reads as empty, calls
// from several threads are serialised, and no exception reaches the caller.
#pragma once

#include <mutex>
#include <new>
#include <string_view>

#include "base/trava.h"

namespace fiscarel {

inline std::string_view Argumento(const char *texto) {
  return texto != nullptr ? std::string_view(texto) : std::string_view();
}

// A call that failed inside (memory exhausted, or anything else thrown): the
// open run is ended where it stopped, by what the run's lifecycle gave
// Define_Interrupcao (geracao/ciclo.cpp, which this room cannot name), and
// the message handler is told. Throws nothing.
void Falha_Na_Chamada(bool memoria) noexcept;
void Define_Interrupcao(void (*interrompe)());

// Runs the body holding the exports' lock; should anything throw, the
// failure is told and the call answers `falha`.
template <typename Resultado, typename Corpo> Resultado Protege(Resultado falha, Corpo &&corpo) {
  try {
    const std::lock_guard trava(Trava_Exportacoes());
    try {
      return corpo();
    } catch (const std::bad_alloc &) {
      Falha_Na_Chamada(true);
    } catch (...) {
      Falha_Na_Chamada(false);
    }
  } catch (...) { // the lock could not be taken: nothing was done
  }
  return falha;
}

} // namespace fiscarel
