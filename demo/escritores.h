// The library's writers, in file order, as the window needs them: the code,
// the number of fields and a call by code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace painel {

// Result of a call whose argument count does not match the writer; the form
// reports it like any unexpected result.
inline constexpr int32_t chamada_invalida = -3;

struct Escritor {
  std::string codigo; // "0000", "C040", ...
  std::size_t campos; // field texts the writer takes
};

// Read from the library's list of writers, so that a writer added there gets
// its button (and needs its samples) here.
const std::vector<Escritor> &escritores();

// Null when no writer has the code.
const Escritor *escritor(const std::string &codigo);

// Calls the writer with Windows-1252 field texts, exactly as its own export
// would; chamada_invalida when the count is not the writer's.
int32_t chama(const Escritor &escritor, const std::vector<std::string> &campos);

} // namespace painel
