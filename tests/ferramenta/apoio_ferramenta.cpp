/*
 * Passes string streams to the tool as its outputs and returns their text beside its code.
 */
#include "ferramenta/apoio_ferramenta.h"

#include <sstream>

#include "comandos.h"

namespace teste {

Resultado roda(const std::vector<std::string> &argumentos) {
  std::ostringstream saida, erros;
  ferramenta::Saidas saidas{saida, erros, false};
  const int codigo = ferramenta::executa(argumentos, saidas);
  return {codigo, saida.str(), erros.str()};
}

bool contem(const std::string &texto, std::string_view trecho) {
  // An empty trecho matches at position 0, giving true.
  return texto.find(trecho) != std::string::npos;
}

} // namespace teste
