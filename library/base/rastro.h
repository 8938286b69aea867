// The three work lists of the writer call in progress.
//
// Lista_Campos keeps what its trace lines are made of and renders them only
// when a diagnostics block is written: an accepted call without
// observations never builds trace text. Its entries are kept from call to
// call and their texts overwritten, so that a call allocates nothing once the
// entries have grown to the size of the values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fiscarel {

class Lista_Rastro {
public:
  // " REGISTRO " + code.
  void Adiciona_Cabecalho(std::string_view codigo);
  // Tab, description, tab, value as received, " -> ", normalised value. The
  // description is a static literal and is kept by address.
  void Adiciona_Campo(const char *descricao, std::string_view recebido,
                      std::string_view normalizado);
  // The same in two steps. First the received value moves into the list
  // (answered, valid until the next entry) and `valor` is left empty, with
  // the memory of an earlier value; then the normalised value is copied.
  const std::string &Recebe_Campo(const char *descricao, std::string &valor);
  void Normaliza_Campo(std::string_view normalizado);

  // Appends every line, each ended by CR LF.
  void Escreve(std::string &destino) const;
  bool Vazia() const { return usados_ == 0; }
  void Limpa() { usados_ = 0; }
  // Empties the list and gives its memory back.
  void Libera();

private:
  struct Item {
    const char *descricao = nullptr; // null for a heading
    std::string recebido;            // the code, for a heading
    std::string normalizado;
  };
  Item &proximo(const char *descricao, std::string_view recebido);

  std::vector<Item> itens_; // the first usados_ are in use
  std::size_t usados_ = 0;
};

extern Lista_Rastro Lista_Campos;
extern std::vector<std::string> Lista_Erros;
extern std::vector<std::string> Lista_Obs;

void Limpa_Listas();
void Libera_Listas();

} // namespace fiscarel
