// Counts the heap allocations of this process (the library included), so
// that a benchmark can report how many one call makes.
#pragma once

#include <cstdint>

namespace medicoes {

uint64_t Alocacoes();

} // namespace medicoes
