// The three work lists of the writer call in progress.
//
// Lista_Campos keeps what its trace lines are made of and renders them only
// when a diagnostics block is written: an accepted call without
// observations never builds trace text.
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
  void Adiciona_Campo(const char *descricao, std::string recebido, std::string normalizado);

  std::vector<std::string> Linhas() const;
  // Appends every line, each ended by CR LF.
  void Escreve(std::string &destino) const;
  bool Vazia() const { return itens_.empty(); }
  void Limpa() { itens_.clear(); }

private:
  struct Item {
    const char *descricao; // null for a heading
    std::string recebido;  // the code, for a heading
    std::string normalizado;
  };
  std::vector<Item> itens_;
};

extern Lista_Rastro Lista_Campos;
extern std::vector<std::string> Lista_Erros;
extern std::vector<std::string> Lista_Obs;

void Limpa_Listas();
void Libera_Listas();

} // namespace fiscarel
