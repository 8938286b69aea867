#include "leiaute/leiaute.h"

#include <algorithm>

namespace fiscarel::leiaute {

int Leiaute::Indice(std::string_view codigo) const {
  const auto *fim = por_codigo + quantidade_registros;
  const auto *achado = std::lower_bound(por_codigo, fim, codigo, [this](uint16_t i, auto chave) {
    return std::string_view(registros[i].codigo) < chave;
  });
  if (achado == fim || std::string_view(registros[*achado].codigo) != codigo) return -1;
  return *achado;
}

const Registro *Leiaute::Procura(std::string_view codigo) const {
  const int indice = Indice(codigo);
  return indice < 0 ? nullptr : &registros[indice];
}

const Leiaute *Procura_Leiaute(std::string_view codigo) {
  for (const auto &leiaute : Leiautes())
    if (codigo == leiaute.codigo) return &leiaute;
  return nullptr;
}

} // namespace fiscarel::leiaute
