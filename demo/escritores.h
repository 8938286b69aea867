// The library's writers, in file order, as the window needs them: the code
// and a call of the exported function.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace painel {

// Result of a call whose argument count does not match the writer; the form
// reports it like any unexpected result.
inline constexpr int32_t chamada_invalida = -3;

struct Escritor {
  const char *codigo; // "0000", "C040", ...
  // Calls the export with Windows-1252 field texts.
  int32_t (*chama)(const std::vector<std::string> &campos);
};

const std::vector<Escritor> &escritores();

// Null when no writer has the code.
const Escritor *escritor(const std::string &codigo);

} // namespace painel
