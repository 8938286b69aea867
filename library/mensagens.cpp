/*
 * Sends each message to one handler shared by the whole process, a message box on Windows and
 * stderr elsewhere until another is set.
 */
#include "mensagens.h"

#include <cstdio>
#include <string>

#include "texto1252.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace fiscarel {
namespace {

void FISCAREL_CALL tratador_padrao(const char *texto) {
#ifdef _WIN32
  MessageBoxA(nullptr, texto, "Fiscarel", MB_OK);
#else
  std::string utf8 = cp1252_para_utf8(texto);
  utf8 += '\n';
  std::fwrite(utf8.data(), 1, utf8.size(), stderr);
  std::fflush(stderr);
#endif
}

Tratador_Mensagem tratador_atual = tratador_padrao;

} // namespace

void Mostra_Mensagem(std::string_view texto) {
  const std::string copia(texto); // NUL-terminated for the C sink
  tratador_atual(copia.c_str());
}

void Define_Tratador(Tratador_Mensagem tratador) {
  // Null brings the default back, so Mostra_Mensagem can call tratador_atual without testing it.
  tratador_atual = tratador != nullptr ? tratador : tratador_padrao;
}

} // namespace fiscarel
