#include "base/remocao.h"

#include <filesystem>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fiscarel {

namespace fs = std::filesystem;

namespace {

// std::remove deletes files and, on POSIX systems only, empty directories.
bool tipo_removivel(const std::string &caminho) {
  std::error_code erro;
  const auto estado = fs::symlink_status(caminho, erro);
  if (erro) return false;
  if (!fs::is_directory(estado)) return true;
#ifdef _WIN32
  return false;
#else
  return fs::is_empty(caminho, erro) && !erro;
#endif
}

#ifndef _WIN32
// Deleting an entry takes write and search rights on its folder; in a sticky
// folder (such as /tmp) it also takes owning the entry or the folder.
bool pasta_permite_remover(const std::string &pasta, const std::string &caminho) {
  if (faccessat(AT_FDCWD, pasta.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return false;
  struct stat da_pasta {
  }, do_arquivo{};
  if (stat(pasta.c_str(), &da_pasta) != 0 || lstat(caminho.c_str(), &do_arquivo) != 0) return false;
  const auto usuario = geteuid();
  return (da_pasta.st_mode & S_ISVTX) == 0 || usuario == 0 || usuario == da_pasta.st_uid ||
         usuario == do_arquivo.st_uid;
}
#endif

} // namespace

bool Pode_Remover(const std::string &pasta, const std::string &caminho) {
#ifdef _WIN32
  (void)pasta;
  return tipo_removivel(caminho);
#else
  return tipo_removivel(caminho) && pasta_permite_remover(pasta, caminho);
#endif
}

} // namespace fiscarel
