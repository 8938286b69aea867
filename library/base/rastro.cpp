/*
 * Records what each field looked like before and after normalisation, and turns that into text
 * only on request. The entries below usados_ are live; those above it are leftovers whose string
 * capacity the next call reuses, which is why clearing only resets the counter. A field is entered
 * in one step, or opened with its received value and completed later.
 */
#include "base/rastro.h"

#include "base/arquivos.h"

namespace fiscarel {

Lista_Rastro Lista_Campos;
std::vector<std::string> Lista_Erros;
std::vector<std::string> Lista_Obs;

Lista_Rastro::Item &Lista_Rastro::proximo(const char *descricao, std::string_view recebido) {
  // Grows only when no old entry is left to reuse; growth may move the entries and so ends
  // references handed out earlier.
  if (usados_ == itens_.size()) itens_.emplace_back();
  auto &item = itens_[usados_++];
  item.descricao = descricao;
  item.recebido.assign(recebido);
  item.normalizado.clear();
  return item;
}

void Lista_Rastro::Adiciona_Cabecalho(std::string_view codigo) { proximo(nullptr, codigo); }

void Lista_Rastro::Adiciona_Campo(const char *descricao, std::string_view recebido,
                                  std::string_view normalizado) {
  proximo(descricao, recebido).normalizado.assign(normalizado);
}

const std::string &Lista_Rastro::Recebe_Campo(const char *descricao, std::string &valor) {
  auto &item = proximo(descricao, {});
  // proximo has just emptied this text, so the swap gives the caller an empty string with the old
  // capacity.
  item.recebido.swap(valor);
  valor.clear();
  return item.recebido;
}

void Lista_Rastro::Normaliza_Campo(std::string_view normalizado) {
  // Completes the newest entry, so Recebe_Campo must have opened one first.
  itens_[usados_ - 1].normalizado.assign(normalizado);
}

void Lista_Rastro::Libera() {
  usados_ = 0;
  itens_.clear();
  itens_.shrink_to_fit();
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
  for (std::size_t i = 0; i < usados_; ++i) {
    anexa_linha(destino, itens_[i].descricao, itens_[i].recebido, itens_[i].normalizado);
    destino += fim_de_linha;
  }
}

void Limpa_Listas() {
  Lista_Campos.Limpa();
  Lista_Erros.clear();
  Lista_Obs.clear();
}

void Libera_Listas() {
  Limpa_Listas();
  Lista_Campos.Libera();
  // clear() alone keeps the capacity.
  Lista_Erros.shrink_to_fit();
  Lista_Obs.shrink_to_fit();
}

} // namespace fiscarel
