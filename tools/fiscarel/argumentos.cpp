/*
 * Walks the arguments once, from left to right, and sorts them into plain values, valued options
 * and switches by the names the command accepts. The first problem fills erro and ends the loop,
 * so a caller has to look at erro before it uses the rest.
 */
#include "argumentos.h"

#include <algorithm>

namespace ferramenta {

namespace {

bool consta(const std::vector<std::string_view> &lista, std::string_view nome) {
  return std::find(lista.begin(), lista.end(), nome) != lista.end();
}

} // namespace

Argumentos separa_argumentos(const std::vector<std::string> &brutos,
                             const Opcoes_Aceitas &aceitas) {
  Argumentos argumentos;
  bool so_valores = false;
  for (std::size_t i = 0; i < brutos.size() && argumentos.erro.empty(); ++i) {
    const std::string &bruto = brutos[i];
    if (so_valores || !bruto.starts_with("--")) {
      argumentos.valores.push_back(bruto);
      continue;
    }
    // The first bare "--" is dropped and turns whatever follows into values, even a text that
    // starts with two dashes.
    if (bruto == "--") {
      so_valores = true;
      continue;
    }
    // Only the first '=' splits: "--saida=a=b" gives the name "--saida" and the value "a=b".
    // Without one, substr takes the whole text.
    const auto igual = bruto.find('=');
    const std::string nome = bruto.substr(0, igual);
    // A switch matches only without '=', so "--manter-totais=1" ends as an unknown option.
    if (consta(aceitas.chaves, nome) && igual == std::string::npos) {
      argumentos.chaves.insert(nome);
    } else if (!consta(aceitas.com_valor, nome)) {
      argumentos.erro = "opção desconhecida: " + bruto;
    } else if (argumentos.opcoes.contains(nome)) {
      argumentos.erro = "a opção " + nome + " foi repetida";
    } else {
      std::string valor;
      if (igual != std::string::npos)
        valor = bruto.substr(igual + 1);
      else if (i + 1 < brutos.size())
        valor = brutos[++i];
      // An empty folder would make the library write at the root.
      if (valor.empty())
        argumentos.erro = "a opção " + nome + " precisa de um valor";
      else
        argumentos.opcoes.emplace(nome, std::move(valor));
    }
  }
  return argumentos;
}

} // namespace ferramenta
