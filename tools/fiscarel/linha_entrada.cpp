#include "linha_entrada.h"

namespace ferramenta {

Linha_Entrada separa_campos(std::string_view linha) {
  Linha_Entrada lida;
  separa_campos(linha, lida);
  return lida;
}

void separa_campos(std::string_view linha, Linha_Entrada &lida) {
  lida.valida = false;
  lida.codigo.clear();
  lida.problema.clear();
  if (linha.empty()) {
    lida.campos.clear();
    lida.problema = "linha vazia";
    return;
  }
  if (linha.size() < 2 || linha.front() != '|' || linha.back() != '|') {
    lida.campos.clear();
    lida.problema = "a linha não começa e termina com \"|\"";
    return;
  }
  const auto miolo = linha.substr(1, linha.size() - 2);
  const auto fim_codigo = miolo.find('|');
  lida.codigo.assign(miolo.substr(0, fim_codigo));
  constexpr auto nenhum = std::string_view::npos;
  std::size_t quantidade = 0;
  for (auto barra = fim_codigo; barra != nenhum; ++quantidade) {
    const auto proxima = miolo.find('|', barra + 1);
    const auto campo = miolo.substr(barra + 1, proxima == nenhum ? nenhum : proxima - barra - 1);
    if (quantidade < lida.campos.size())
      lida.campos[quantidade].assign(campo);
    else
      lida.campos.emplace_back(campo);
    barra = proxima;
  }
  lida.campos.resize(quantidade);
  lida.valida = true;
}

} // namespace ferramenta
