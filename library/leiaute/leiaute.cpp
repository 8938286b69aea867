#include "leiaute/leiaute.h"

#include <algorithm>
#include <cstdint>

namespace fiscarel::leiaute {

namespace {

// The four characters of a code as one number, ordered as the codes are.
uint32_t chave(const char *codigo) {
  return uint32_t{static_cast<uint8_t>(codigo[0])} << 24 |
         uint32_t{static_cast<uint8_t>(codigo[1])} << 16 |
         uint32_t{static_cast<uint8_t>(codigo[2])} << 8 | static_cast<uint8_t>(codigo[3]);
}

} // namespace

// Once per record of a catalogue run, so codes are compared as numbers, not
// as texts: every code of a layout has four characters (tools/gera_leiautes.py
// refuses any other).
int Leiaute::Indice(std::string_view codigo) const {
  if (codigo.size() != 4) return -1;
  const uint32_t procurada = chave(codigo.data());
  const auto *fim = por_codigo + quantidade_registros;
  const auto *achado =
      std::lower_bound(por_codigo, fim, procurada, [this](uint16_t i, uint32_t valor) {
        return chave(registros[i].codigo) < valor;
      });
  if (achado == fim || chave(registros[*achado].codigo) != procurada) return -1;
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
