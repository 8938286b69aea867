#include "falhas_memoria.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Unarmed, every allocation only pays these loads.
std::atomic<bool> armada{false};
std::atomic<uint64_t> contador{0};
uint64_t alvo = 0;
std::size_t minimo_armado = 0;
bool ocorrida = false;

bool deve_falhar(std::size_t tamanho) {
  if (!armada.load(std::memory_order_relaxed) || tamanho < minimo_armado) return false;
  if (contador.fetch_add(1, std::memory_order_relaxed) + 1 != alvo) return false;
  ocorrida = true;
  return true;
}

void *aloca(std::size_t tamanho) {
  if (deve_falhar(tamanho)) throw std::bad_alloc();
  if (void *memoria = std::malloc(tamanho == 0 ? 1 : tamanho)) return memoria;
  throw std::bad_alloc();
}

} // namespace

namespace teste {

Falha_Memoria::Falha_Memoria(uint64_t n, std::size_t minimo) {
  alvo = n;
  minimo_armado = minimo;
  ocorrida = false;
  contador.store(0);
  armada.store(true);
}

Falha_Memoria::~Falha_Memoria() { armada.store(false); }

bool Falha_Memoria::ocorreu() const { return ocorrida; }
uint64_t Falha_Memoria::contadas() const { return contador.load(); }

} // namespace teste

// The program's allocation functions. The nothrow forms are neither
// counted nor failed: whoever asks for one does without it (stable_sort's
// buffer), which is no failure to report.
void *operator new(std::size_t tamanho) { return aloca(tamanho); }
void *operator new[](std::size_t tamanho) { return aloca(tamanho); }
void *operator new(std::size_t tamanho, const std::nothrow_t &) noexcept {
  return std::malloc(tamanho == 0 ? 1 : tamanho);
}
void *operator new[](std::size_t tamanho, const std::nothrow_t &) noexcept {
  return std::malloc(tamanho == 0 ? 1 : tamanho);
}
void operator delete(void *memoria) noexcept { std::free(memoria); }
void operator delete[](void *memoria) noexcept { std::free(memoria); }
void operator delete(void *memoria, std::size_t) noexcept { std::free(memoria); }
void operator delete[](void *memoria, std::size_t) noexcept { std::free(memoria); }
