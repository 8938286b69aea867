// Lookups of a code in the reference tables of the run's input folder.
#include <fstream>
#include <string>

#include "estado.h"
#include "normalizacao.h"
#include "validadores.h"

namespace fiscarel::validacao {

namespace {

// How the code column of a table line is compared.
enum class Coluna {
  exata,
  aparada, // country codes are shorter than their column and padded to it
};

// True when a data line of the table begins with the code. `valor` is a
// normalised field: its last character, whatever it is, is the terminator.
// The first line of a table is its header. The table is read anew on every
// call, so a table replaced during a run is seen at once; a table that cannot
// be opened holds nothing (its absence was reported when the run started).
bool consta_na_tabela(std::string_view valor, const std::string &tabela, std::size_t largura,
                      Coluna comparacao) {
  if (!Verifica_Inicio({})) return false;
  const auto codigo = valor.substr(0, valor.empty() ? 0 : valor.size() - 1);

  std::ifstream arquivo(tabela, std::ios::binary);
  std::string linha;
  if (!std::getline(arquivo, linha)) return false;
  while (std::getline(arquivo, linha)) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    auto coluna = std::string_view(linha).substr(0, largura);
    if (comparacao == Coluna::aparada) coluna = Apara(coluna);
    if (coluna == codigo) return true;
  }
  return false;
}

} // namespace

bool vCOD_CFOP(std::string_view valor) {
  return consta_na_tabela(valor, Arquivo_CFOP, 4, Coluna::exata);
}

bool vCOD_NCM(std::string_view valor) {
  return consta_na_tabela(valor, Arquivo_NCM, 8, Coluna::exata);
}

bool vCod_Municipio(std::string_view valor) {
  return consta_na_tabela(valor, Arquivo_Municipio, 7, Coluna::exata);
}

bool vCOD_PAIS(std::string_view valor) {
  return consta_na_tabela(valor, Arquivo_Pais, 4, Coluna::aparada);
}

} // namespace fiscarel::validacao
