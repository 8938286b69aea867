// User-facing messages (a missing folder, a file that cannot be written, a
// call outside a run). The caller may install its own sink; by default the
// text goes to standard error (Linux) or to a blocking message box (Windows).
#pragma once

#include <string_view>

#include "fiscarel.h"

namespace fiscarel {

// Hands a Windows-1252 text to the installed sink.
void Mostra_Mensagem(std::string_view texto);

// Each replaces the installed sink; null restores the default.
void Define_Tratador(Tratador_Mensagem tratador);
void Define_Tratador(Tratador_Mensagem_Contexto tratador, void *contexto);

} // namespace fiscarel
