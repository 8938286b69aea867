// How a writer button reads and looks.
#pragma once

#include <QString>
#include <string>

namespace painel {

// "Registro " + the code; the X292 button has always read with two blanks.
QString legenda_do_registro(const std::string &codigo);

struct Estilo {
  bool negrito;    // opens or closes the file
  bool sublinhado; // opens or closes a block
};

Estilo estilo_do_registro(const std::string &codigo);

} // namespace painel
