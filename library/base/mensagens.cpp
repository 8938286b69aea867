/*
 * Passes each message to a single sink: the caller's handler, with or without a context pointer,
 * or the default one. Define_Tratador sets the shared pointers and Mostra_Mensagem reads them
 * without a lock, so the two must not overlap across threads.
 */
#include "base/mensagens.h"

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

// The installed sink: one of the two kinds, or neither for the default.
Tratador_Mensagem tratador_simples = nullptr;
Tratador_Mensagem_Contexto tratador_contexto = nullptr;
void *contexto_atual = nullptr;

} // namespace

void Mostra_Mensagem(std::string_view texto) {
  // The copy dies on return, so a handler that keeps the text must copy it.
  const std::string copia(texto); // NUL-terminated for the C sink
  if (tratador_contexto != nullptr)
    tratador_contexto(copia.c_str(), contexto_atual);
  else if (tratador_simples != nullptr)
    tratador_simples(copia.c_str());
  else
    tratador_padrao(copia.c_str());
}

void Define_Tratador(Tratador_Mensagem tratador) {
  tratador_simples = tratador;
  // Mostra_Mensagem tests this pointer first, so an old handler left here would win.
  tratador_contexto = nullptr;
  contexto_atual = nullptr;
}

void Define_Tratador(Tratador_Mensagem_Contexto tratador, void *contexto) {
  tratador_simples = nullptr;
  tratador_contexto = tratador;
  // A null handler drops its context too, which restores the default.
  contexto_atual = tratador != nullptr ? contexto : nullptr;
}

} // namespace fiscarel
