// Scripted memory exhaustion: the test program replaces the global
// allocation functions, so that a test can make one allocation of the
// library's fail as an address-space limit would (std::bad_alloc).
#pragma once

#include <cstddef>
#include <cstdint>

namespace teste {

// While alive, the `n`-th allocation of at least `minimo` bytes from now
// fails, once (a small allocation stands for what still fits, a large one
// for the block that no longer does); with `n` 0 none does. Counts them
// either way.
class Falha_Memoria {
public:
  explicit Falha_Memoria(uint64_t n, std::size_t minimo = 0);
  ~Falha_Memoria();
  Falha_Memoria(const Falha_Memoria &) = delete;
  Falha_Memoria &operator=(const Falha_Memoria &) = delete;

  // Whether the scripted allocation came (and failed).
  bool ocorreu() const;
  // Allocations of at least `minimo` bytes made since it was armed.
  uint64_t contadas() const;
};

} // namespace teste
