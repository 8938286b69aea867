/*
 * Cuts the register's list, in one pass, into stretches under the same ancestor and maps each
 * ancestor to its stretch. The spans still point into the store's own list, so they last only
 * until another record is received.
 */
#include "acervo/grupos.h"

namespace fiscarel::acervo {

Grupos::Grupos(const Acervo &acervo, std::string_view codigo, std::string_view pai) {
  const int indice = acervo.Indice(pai);
  const auto lista = acervo.Do_Registro(codigo);
  std::size_t inicio = 0;
  Id atual = nenhum;
  const auto fecha = [&](std::size_t fim) {
    if (atual == nenhum || fim == inicio) return;
    const auto trecho = lista.subspan(inicio, fim - inicio);
    const auto [existente, novo] = grupos_.emplace(atual, trecho);
    if (novo) return;
    // Ancestors A A B A close A at 0-2, B at 2-3 and A again at 3-4: the last stretch joins the
    // first in a new vector.
    auto &juntos = juntados_.emplace_back(existente->second.begin(), existente->second.end());
    juntos.insert(juntos.end(), trecho.begin(), trecho.end());
    existente->second = juntos;
  };
  for (std::size_t i = 0; i < lista.size(); ++i) {
    const Id acima = acervo.Ascendente(lista[i], indice);
    if (acima == atual) continue;
    fecha(i);
    atual = acima;
    inicio = i;
  }
  fecha(lista.size());
}

} // namespace fiscarel::acervo
