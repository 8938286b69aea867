/*
 * Computes the closing count lines of a return from the number of records written, and compares
 * them with the ones the input brought. Both sides are matched by the text that chave builds, so
 * line order plays no part in the comparison. Differences come out in three groups: repeated input
 * lines, then computed lines that are absent or have another value, then input lines left without
 * a computed partner.
 */
#include "bloco_9.h"

#include <algorithm>

#include "texto.h"

namespace ferramenta {

namespace {

std::string campo(const Linha_Calculada &linha, std::size_t indice) {
  return indice < linha.campos.size() ? linha.campos[indice] : std::string();
}

// 9900 is keyed by the register it counts; 9990 and 9999 by their own code.
std::string chave(const Linha_Calculada &linha) {
  return linha.codigo == "9900" ? "9900 de " + campo(linha, 0) : linha.codigo;
}

// Fields count from 1. A 9900 holds the register in field 1 and its count in field 2; the 9990 and
// 9999 hold only a total.
int numero_do_valor(const Linha_Calculada &linha) { return linha.codigo == "9900" ? 2 : 1; }

std::string valor(const Linha_Calculada &linha) {
  return campo(linha, static_cast<std::size_t>(numero_do_valor(linha)) - 1);
}

// Computed lines carry the number 0, so a line the input lacks is reported with field 0 and no
// value.
Diferenca_Bloco_9 diferenca(const Linha_Calculada &linha, const std::string &mensagem) {
  return {linha.numero, linha.codigo, linha.numero > 0 ? numero_do_valor(linha) : 0,
          linha.numero > 0 ? valor(linha) : std::string(), mensagem};
}

} // namespace

std::vector<Linha_Calculada> bloco_9_esperado(const std::map<std::string, long> &gravados) {
  std::vector<Linha_Calculada> linhas;
  long registros = 0, bloco_9 = 0;
  for (const auto &[codigo, quantidade] : gravados) {
    // The counts of these three registers are worked out below, so any given in the map must not
    // be added twice.
    if (quantidade <= 0 || codigo == "9900" || codigo == "9990" || codigo == "9999") continue;
    linhas.push_back({0, "9900", {codigo, std::to_string(quantidade)}});
    registros += quantidade;
    if (codigo.starts_with('9')) bloco_9 += quantidade;
  }
  // The 3 stands for the 9900 lines about 9900, 9990 and 9999 themselves. With 0000:1, 0001:1,
  // 9001:1 and 9100:2 there are four lines so far, which makes 7.
  const long linhas_9900 = static_cast<long>(linhas.size()) + 3;
  linhas.push_back({0, "9900", {"9900", std::to_string(linhas_9900)}});
  linhas.push_back({0, "9900", {"9990", "1"}});
  linhas.push_back({0, "9900", {"9999", "1"}});
  // The 2 adds the 9990 and 9999 lines. In the same example block 9 has 3 + 7 + 2 = 12 lines and
  // the whole file 5 + 7 + 2 = 14.
  linhas.push_back({0, "9990", {std::to_string(bloco_9 + linhas_9900 + 2)}});
  linhas.push_back({0, "9999", {std::to_string(registros + linhas_9900 + 2)}});
  return linhas;
}

std::vector<Diferenca_Bloco_9>
diferencas_do_bloco_9(const std::vector<Linha_Calculada> &da_entrada,
                      const std::vector<Linha_Calculada> &calculado) {
  std::vector<Diferenca_Bloco_9> diferencas;
  // Points into da_entrada, which outlives the map. emplace keeps the first line of a key, so that
  // one is compared and later ones are only reported as repeated.
  std::map<std::string, const Linha_Calculada *> informadas;
  for (const auto &linha : da_entrada)
    if (!informadas.emplace(chave(linha), &linha).second)
      diferencas.push_back(diferenca(linha, chave(linha) + " repetido"));

  for (const auto &linha : calculado) {
    const auto informada = informadas.find(chave(linha));
    if (informada == informadas.end()) {
      diferencas.push_back(
          diferenca(linha, chave(linha) + " ausente da entrada (calculado " + valor(linha) + ")"));
      continue;
    }
    // Compares texts, not numbers: "07" differs from "7".
    if (valor(*informada->second) != valor(linha))
      diferencas.push_back(diferenca(*informada->second, chave(linha) + " informa " +
                                                             citacao(valor(*informada->second)) +
                                                             ", calculado " + valor(linha)));
    // What is still in the map after this loop has no computed counterpart.
    informadas.erase(informada);
  }
  std::vector<const Linha_Calculada *> sobras;
  for (const auto &[nome, linha] : informadas)
    sobras.push_back(linha);
  // The map is ordered by key; sorting by line number gives the leftovers in input order.
  std::sort(sobras.begin(), sobras.end(),
            [](const auto *a, const auto *b) { return a->numero < b->numero; });
  for (const auto *linha : sobras)
    diferencas.push_back(diferenca(*linha, chave(*linha) + " informa " + citacao(valor(*linha)) +
                                               ", mas nenhum registro desses foi aceito"));
  return diferencas;
}

} // namespace ferramenta
