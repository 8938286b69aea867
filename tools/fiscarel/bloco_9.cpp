#include "bloco_9.h"

#include <algorithm>
#include <map>

#include "linha_entrada.h"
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

std::string valor(const Linha_Calculada &linha) {
  return campo(linha, linha.codigo == "9900" ? 1 : 0);
}

std::string onde(const Linha_Calculada &linha) {
  return "linha " + std::to_string(linha.numero) + ": ";
}

} // namespace

std::vector<Linha_Calculada> bloco_9_calculado(const std::string &sped) {
  std::vector<Linha_Calculada> linhas;
  std::size_t inicio = 0;
  while (inicio < sped.size()) {
    auto fim = sped.find("\r\n", inicio);
    if (fim == std::string::npos) fim = sped.size();
    const std::string_view texto(sped.data() + inicio, fim - inicio);
    if (texto.starts_with("|9900|") || texto.starts_with("|9990|") || texto.starts_with("|9999|")) {
      auto lida = separa_campos(texto);
      linhas.push_back({0, lida.codigo, lida.campos.copia()});
    }
    inicio = fim + 2;
  }
  return linhas;
}

std::vector<std::string> diferencas_do_bloco_9(const std::vector<Linha_Calculada> &da_entrada,
                                               const std::vector<Linha_Calculada> &calculado) {
  std::vector<std::string> diferencas;
  if (da_entrada.empty()) {
    diferencas.push_back("a entrada não tem as linhas 9900, 9990 e 9999 (calculadas: " +
                         std::to_string(calculado.size()) + " linhas)");
    return diferencas;
  }
  std::map<std::string, const Linha_Calculada *> informadas;
  for (const auto &linha : da_entrada)
    if (!informadas.emplace(chave(linha), &linha).second)
      diferencas.push_back(onde(linha) + chave(linha) + " repetido");

  for (const auto &linha : calculado) {
    const auto informada = informadas.find(chave(linha));
    if (informada == informadas.end()) {
      diferencas.push_back(chave(linha) + " ausente da entrada (calculado " + valor(linha) + ")");
      continue;
    }
    if (valor(*informada->second) != valor(linha))
      diferencas.push_back(onde(*informada->second) + chave(linha) + " informa " +
                           citacao(valor(*informada->second)) + ", calculado " + valor(linha));
    informadas.erase(informada);
  }
  std::vector<const Linha_Calculada *> sobras;
  for (const auto &[nome, linha] : informadas)
    sobras.push_back(linha);
  std::sort(sobras.begin(), sobras.end(),
            [](const auto *a, const auto *b) { return a->numero < b->numero; });
  for (const auto *linha : sobras)
    diferencas.push_back(onde(*linha) + chave(*linha) + " informa " + citacao(valor(*linha)) +
                         ", mas nenhum registro desses foi aceito");
  return diferencas;
}

} // namespace ferramenta
