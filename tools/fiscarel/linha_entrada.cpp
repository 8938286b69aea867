#include "linha_entrada.h"

namespace ferramenta {

Linha_Entrada separa_campos(std::string_view linha) {
  Linha_Entrada lida;
  if (linha.empty()) {
    lida.problema = "linha vazia";
    return lida;
  }
  if (linha.size() < 2 || linha.front() != '|' || linha.back() != '|') {
    lida.problema = "a linha não começa e termina com \"|\"";
    return lida;
  }
  const auto miolo = linha.substr(1, linha.size() - 2);
  const auto fim_codigo = miolo.find('|');
  lida.codigo = miolo.substr(0, fim_codigo);
  constexpr auto nenhum = std::string_view::npos;
  for (auto barra = fim_codigo; barra != nenhum;) {
    const auto proxima = miolo.find('|', barra + 1);
    lida.campos.emplace_back(
        miolo.substr(barra + 1, proxima == nenhum ? nenhum : proxima - barra - 1));
    barra = proxima;
  }
  lida.valida = true;
  return lida;
}

} // namespace ferramenta
