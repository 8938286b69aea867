/*
 * Holds the lists that a writer call fills with its trace, errors and observations, and turns the
 * trace items into text on request. The lists are global, so what one call leaves stays until
 * Limpa_Listas runs.
 */
#include "listas.h"

#include "arquivos.h"

namespace fiscarel {

Lista_Rastro Lista_Campos;
std::vector<std::string> Lista_Erros;
std::vector<std::string> Lista_Obs;

void Lista_Rastro::Adiciona_Cabecalho(std::string_view codigo) {
  // A null description marks the item as a heading, with the code kept in `recebido`; anexa_linha
  // tells the two kinds apart by it.
  itens_.push_back({nullptr, std::string(codigo), {}});
}

void Lista_Rastro::Adiciona_Campo(const char *descricao, std::string recebido,
                                  std::string normalizado) {
  itens_.push_back({descricao, std::move(recebido), std::move(normalizado)});
}

namespace {

void anexa_linha(std::string &destino, const char *descricao, const std::string &recebido,
                 const std::string &normalizado) {
  if (descricao == nullptr) {
    destino += " REGISTRO ";
    destino += recebido;
    return;
  }
  destino += '\t';
  destino += descricao;
  destino += '\t';
  destino += recebido;
  destino += " -> ";
  destino += normalizado;
}

} // namespace

void Lista_Rastro::Escreve(std::string &destino) const {
  for (const auto &item : itens_) {
    anexa_linha(destino, item.descricao, item.recebido, item.normalizado);
    // anexa_linha adds no line end, so that Linhas can use it for bare lines.
    destino += fim_de_linha;
  }
}

std::vector<std::string> Lista_Rastro::Linhas() const {
  std::vector<std::string> linhas(itens_.size());
  for (std::size_t i = 0; i < itens_.size(); ++i)
    anexa_linha(linhas[i], itens_[i].descricao, itens_[i].recebido, itens_[i].normalizado);
  return linhas;
}

void Limpa_Listas() {
  Lista_Campos.Limpa();
  Lista_Erros.clear();
  Lista_Obs.clear();
}

void Libera_Listas() {
  Limpa_Listas();
  // clear keeps the capacity, so returning the memory takes this extra request.
  Lista_Erros.shrink_to_fit();
  Lista_Obs.shrink_to_fit();
}

} // namespace fiscarel
