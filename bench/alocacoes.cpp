#include "alocacoes.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> contador{0};
} // namespace

namespace medicoes {
uint64_t Alocacoes() { return contador.load(std::memory_order_relaxed); }
} // namespace medicoes

// Replacing the global allocation functions counts every `new` of the
// process, the shared library's included.
void *operator new(std::size_t tamanho) {
  contador.fetch_add(1, std::memory_order_relaxed);
  if (void *memoria = std::malloc(tamanho == 0 ? 1 : tamanho)) return memoria;
  throw std::bad_alloc();
}
void operator delete(void *memoria) noexcept { std::free(memoria); }
void operator delete(void *memoria, std::size_t) noexcept { std::free(memoria); }
