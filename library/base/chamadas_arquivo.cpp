/*
 * Implements the table of file calls twice, over Win32 handles and over POSIX descriptors, under
 * one contract for results and errno. A failed Win32 call goes through falha, which turns the last
 * error into an errno value; on POSIX the system has already set it. Both builds fill the same
 * constant table, which initialises the fixed copy and the replaceable one. Nothing here retries:
 * short transfers and interruptions go back to the caller.
 */
#include "base/chamadas_arquivo.h"

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fiscarel {

namespace {

#ifdef _WIN32

// Descritor is as wide as the pointer a HANDLE is, so the value survives the cast here and the
// opposite one in abre.
HANDLE alca(Descritor arquivo) { return reinterpret_cast<HANDLE>(arquivo); }

// The errno values the library tells apart.
int falha(int erro_padrao = EIO) {
  // Must run straight after the failed call, since another Win32 call could overwrite the thread's
  // last error.
  switch (GetLastError()) {
  case ERROR_FILE_NOT_FOUND:
  case ERROR_PATH_NOT_FOUND:
    errno = ENOENT;
    break;
  case ERROR_ACCESS_DENIED:
  case ERROR_SHARING_VIOLATION:
    errno = EACCES;
    break;
  case ERROR_DISK_FULL:
  case ERROR_HANDLE_DISK_FULL:
    errno = ENOSPC;
    break;
  default:
    errno = erro_padrao;
  }
  return -1;
}

// 100 ns ticks since 1601 to nanoseconds since 1970.
int64_t em_ns(FILETIME momento) {
  const int64_t ticks =
      (static_cast<int64_t>(momento.dwHighDateTime) << 32) | momento.dwLowDateTime;
  // The constant is the start of 1970 in ticks. One second later the count is 116444736010000000,
  // which leaves 10000000 ticks, or 1000000000 ns.
  return (ticks - 116444736000000000LL) * 100;
}

Descritor abre(const char *caminho, Abertura modo) {
  // FILE_APPEND_DATA alone makes every write land at the end of the file.
  const DWORD acesso = modo == Abertura::anexar ? FILE_APPEND_DATA
                       : modo == Abertura::ler  ? GENERIC_READ
                                                : GENERIC_WRITE;
  // Only appending creates the file; the other modes fail with ENOENT when it is missing.
  const DWORD criacao = modo == Abertura::anexar ? OPEN_ALWAYS : OPEN_EXISTING;
  const HANDLE arquivo =
      CreateFileA(caminho, acesso, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  criacao, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (arquivo == INVALID_HANDLE_VALUE) {
    falha();
    return descritor_invalido;
  }
  return reinterpret_cast<Descritor>(arquivo);
}

// WriteFile and ReadFile take a 32-bit count: uncapped, a size of exactly 4 GiB would be cast to
// 0. With the cap, a 3 GiB request moves at most 1 GiB and the caller sees a short transfer.
constexpr std::size_t maximo_por_chamada = 1u << 30;

intptr_t escreve(Descritor arquivo, const void *dados, std::size_t tamanho) {
  DWORD escritos = 0;
  const auto pedido =
      static_cast<DWORD>(tamanho < maximo_por_chamada ? tamanho : maximo_por_chamada);
  if (!WriteFile(alca(arquivo), dados, pedido, &escritos, nullptr)) return falha();
  return static_cast<intptr_t>(escritos);
}

intptr_t le(Descritor arquivo, void *destino, std::size_t tamanho) {
  DWORD lidos = 0;
  const auto pedido =
      static_cast<DWORD>(tamanho < maximo_por_chamada ? tamanho : maximo_por_chamada);
  // At the end of a file ReadFile succeeds with 0 bytes, so 0 means the end and -1 an error.
  if (!ReadFile(alca(arquivo), destino, pedido, &lidos, nullptr)) return falha();
  return static_cast<intptr_t>(lidos);
}

int fecha(Descritor arquivo) { return CloseHandle(alca(arquivo)) ? 0 : falha(); }

int situacao_aberto(Descritor arquivo, Situacao *situacao) {
  BY_HANDLE_FILE_INFORMATION info;
  // A pipe or console has no file data to ask for: it gets the default Situacao, kind outro and
  // size 0, and counts as success.
  if (GetFileType(alca(arquivo)) != FILE_TYPE_DISK) {
    *situacao = {};
    return 0;
  }
  if (!GetFileInformationByHandle(alca(arquivo), &info)) return falha();
  situacao->tipo = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? Situacao::Tipo::pasta
                                                                      : Situacao::Tipo::comum;
  situacao->dispositivo = 0; // as for a path, which has no cheap identity
  situacao->inode = 0;
  situacao->tamanho = (static_cast<int64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  situacao->modificacao_ns = em_ns(info.ftLastWriteTime);
  return 0;
}

int trunca(Descritor arquivo, int64_t tamanho) {
  LARGE_INTEGER posicao;
  posicao.QuadPart = tamanho;
  // SetEndOfFile cuts at the current position, so the pointer must move first. The handle needs
  // GENERIC_WRITE, which abre asks for with reescrever but not with anexar.
  if (!SetFilePointerEx(alca(arquivo), posicao, nullptr, FILE_BEGIN) ||
      !SetEndOfFile(alca(arquivo)))
    return falha();
  return 0;
}

int situacao(const char *caminho, Situacao *situacao) {
  WIN32_FILE_ATTRIBUTE_DATA info;
  if (!GetFileAttributesExA(caminho, GetFileExInfoStandard, &info)) return falha();
  situacao->tipo = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? Situacao::Tipo::pasta
                   : (info.dwFileAttributes & FILE_ATTRIBUTE_DEVICE)  ? Situacao::Tipo::outro
                                                                      : Situacao::Tipo::comum;
  situacao->dispositivo = 0;
  situacao->inode = 0;
  situacao->tamanho = (static_cast<int64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  situacao->modificacao_ns = em_ns(info.ftLastWriteTime);
  return 0;
}

#else

Descritor abre(const char *caminho, Abertura modo) {
  switch (modo) {
  case Abertura::anexar:
    // O_APPEND moves to the end before each write, and the process umask narrows 0666.
    return open(caminho, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  case Abertura::ler:
    return open(caminho, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  case Abertura::reescrever:
    // Without O_CREAT a missing file is an error, and without O_TRUNC the contents stay until
    // trunca is called.
    return open(caminho, O_WRONLY | O_NOCTTY | O_CLOEXEC);
  }
  // Reached only by a value outside the enumeration.
  errno = EINVAL;
  return descritor_invalido;
}

intptr_t escreve(Descritor arquivo, const void *dados, std::size_t tamanho) {
  return write(static_cast<int>(arquivo), dados, tamanho);
}

intptr_t le(Descritor arquivo, void *destino, std::size_t tamanho) {
  return read(static_cast<int>(arquivo), destino, tamanho);
}

int fecha(Descritor arquivo) { return close(static_cast<int>(arquivo)); }

void converte(const struct stat &info, Situacao *situacao) {
  situacao->tipo = S_ISREG(info.st_mode)   ? Situacao::Tipo::comum
                   : S_ISDIR(info.st_mode) ? Situacao::Tipo::pasta
                                           : Situacao::Tipo::outro;
  situacao->dispositivo = info.st_dev;
  situacao->inode = info.st_ino;
  situacao->tamanho = info.st_size;
  // The seconds are widened before the multiplication, which would overflow a 32-bit time_t. 2 s
  // and 5 ns give 2000000005.
  situacao->modificacao_ns = int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec;
}

int situacao_aberto(Descritor arquivo, Situacao *situacao) {
  struct stat info {};
  if (fstat(static_cast<int>(arquivo), &info) != 0) return -1;
  converte(info, situacao);
  return 0;
}

int trunca(Descritor arquivo, int64_t tamanho) {
  return ftruncate(static_cast<int>(arquivo), static_cast<off_t>(tamanho));
}

int situacao(const char *caminho, Situacao *situacao) {
  struct stat info {};
  if (stat(caminho, &info) != 0) return -1;
  converte(info, situacao);
  return 0;
}

#endif

constexpr Chamadas_Arquivo sistema = {abre, escreve, le, fecha, situacao_aberto, trunca, situacao};

} // namespace

// Both constant-initialised: in force before any other initialisation runs.
const Chamadas_Arquivo Chamadas_Do_Sistema = sistema;
// A separate copy: replacing an entry here leaves Chamadas_Do_Sistema intact to restore from.
Chamadas_Arquivo Sistema_Arquivos = sistema;

} // namespace fiscarel
