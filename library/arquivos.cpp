/*
 * Tests what stands at a path, and removes, appends to and joins paths. The three tests rest on
 * one attribute query on Windows and on stat elsewhere, and a query that fails for whatever reason
 * reads as nothing there. No state is kept between calls, so each append opens and closes the file
 * itself.
 */
#include "arquivos.h"

#include <cstdio>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace fiscarel {

#ifdef _WIN32
// The folder is tested with a separator appended, so a caller's "C:\saida\"
// arrives as "C:\saida\\": GetFileAttributesA accepts that, the C runtime's
// stat does not.
namespace {
DWORD atributos(const std::string &caminho) { return GetFileAttributesA(caminho.c_str()); }
} // namespace

bool Diretorio_Existe(const std::string &caminho) {
  const DWORD info = atributos(caminho);
  return info != INVALID_FILE_ATTRIBUTES && (info & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool Arquivo_Existe(const std::string &caminho) {
  const DWORD info = atributos(caminho);
  return info != INVALID_FILE_ATTRIBUTES && (info & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Caminho_Ocupado(const std::string &caminho) {
  return atributos(caminho) != INVALID_FILE_ATTRIBUTES;
}
#else
bool Diretorio_Existe(const std::string &caminho) {
  struct stat info {};
  return stat(caminho.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Only folders are excluded, so a FIFO or a device also answers true.
bool Arquivo_Existe(const std::string &caminho) {
  struct stat info {};
  return stat(caminho.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool Caminho_Ocupado(const std::string &caminho) {
  struct stat info {};
  return stat(caminho.c_str(), &info) == 0;
}
#endif

bool Remove_Arquivo(const std::string &caminho) { return std::remove(caminho.c_str()) == 0; }

bool Anexa_Arquivo(const std::string &caminho, std::string_view texto) {
  // Binary mode keeps the text's CR LF as given; text mode on Windows would write "\r\r\n".
  std::FILE *arquivo = std::fopen(caminho.c_str(), "ab");
  if (arquivo == nullptr) return false;
  const bool escrito = std::fwrite(texto.data(), 1, texto.size(), arquivo) == texto.size();
  // Closed even after a short write, to release the file. The result counts because buffered bytes
  // may reach the disk only here.
  const bool fechado = std::fclose(arquivo) == 0;
  return escrito && fechado;
}

std::string Junta_Caminho(std::string_view diretorio, std::string_view nome) {
  std::string caminho(diretorio);
  caminho += separador_caminho;
  caminho += nome;
  return caminho;
}

} // namespace fiscarel
