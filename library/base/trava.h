// The one lock that every export holds while it runs, so that calls from
// several threads run one after the other and never share the run's state
// half-changed.
#pragma once

#include <mutex>

namespace fiscarel {

// Recursive because the message handler, called while an export holds the
// lock, may itself call the library on the same thread (a message box's event
// loop can run another export before the first one returns).
inline std::recursive_mutex &Trava_Exportacoes() {
  static std::recursive_mutex trava;
  return trava;
}

} // namespace fiscarel
