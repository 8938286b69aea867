/*
 * Turns each finding into one line of text and hands it to the function given at construction,
 * after an optional heading.
 */
#include <algorithm>

#include "leiaute_entrada.h"
#include "texto.h"
#include "visoes.h"

namespace ferramenta {

// Parts the finding lacks are left out. The result is not escaped; `achado` does that.
std::string linha_do_achado(const Achado &achado) {
  std::string texto;
  if (achado.linha > 0) texto += "linha " + std::to_string(achado.linha) + ": ";
  if (!achado.registro.empty()) texto += achado.registro + ": ";
  texto += descricao(achado) + ": " + achado.mensagem;
  if (achado.causa > 0) texto += " (consequência da linha " + std::to_string(achado.causa) + ")";
  return texto;
}

void Visao_Texto::inicio(const std::string &arquivo, const std::string &leiaute) {
  if (!com_cabecalho_) return;
  const bool classico = std::find(std::begin(leiautes_classicos), std::end(leiautes_classicos),
                                  leiaute) != std::end(leiautes_classicos);
  escreve_("Conferência de " + visivel(arquivo) +
           (leiaute.empty()
                ? std::string()
                : " (leiaute " + std::string(classico ? "clássico " : "") + leiaute + ")"));
}

// One line each, whatever the input's texts in it hold.
void Visao_Texto::achado(const Achado &achado, std::string_view) {
  // Called without `quebras`, so a line feed inside a message comes out as \x0A and cannot split
  // the line.
  escreve_(visivel(linha_do_achado(achado)));
}

} // namespace ferramenta
