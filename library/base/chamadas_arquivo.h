// The operating system's file calls, reached through one table: the library
// never calls the system for a file directly, so that the tests can stand
// in for it (short writes, a full disk, interrupted or failing calls).
#pragma once

#include <cstddef>
#include <cstdint>

namespace fiscarel {

// A file descriptor, or a HANDLE on Windows.
using Descritor = intptr_t;
inline constexpr Descritor descritor_invalido = -1;

enum class Abertura : uint8_t {
  anexar,     // write-only, every write at the end, created when missing
  ler,        // read-only; opening a FIFO does not wait for a writer
  reescrever, // write access to an existing file, to take back a failed write
};

// What stands at a path or behind a descriptor.
struct Situacao {
  enum class Tipo : uint8_t { comum, pasta, outro } tipo = Tipo::outro;
  uint64_t dispositivo = 0, inode = 0; // zero on Windows
  int64_t tamanho = 0;
  int64_t modificacao_ns = 0; // since 1970
};

// Every call answers -1 (or descritor_invalido) with errno set on failure;
// a read or a write answers how many bytes it moved, which may be fewer than
// asked.
struct Chamadas_Arquivo {
  Descritor (*abre)(const char *caminho, Abertura modo);
  intptr_t (*escreve)(Descritor arquivo, const void *dados, std::size_t tamanho);
  intptr_t (*le)(Descritor arquivo, void *destino, std::size_t tamanho);
  int (*fecha)(Descritor arquivo);
  int (*situacao_aberto)(Descritor arquivo, Situacao *situacao);
  int (*trunca)(Descritor arquivo, int64_t tamanho);
  int (*situacao)(const char *caminho, Situacao *situacao); // follows links
};

// The system's own calls.
extern const Chamadas_Arquivo Chamadas_Do_Sistema;

// The calls in force; a test replaces entries and restores them afterwards.
extern Chamadas_Arquivo Sistema_Arquivos;

} // namespace fiscarel
