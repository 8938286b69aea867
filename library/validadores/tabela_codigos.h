// A reference table kept in memory between lookups, with the file as the
// source of truth: one stat per lookup, and the file is read again whenever
// its identity, size or modification time differ from the loaded copy's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "base/chamadas_arquivo.h"

namespace fiscarel::validadores {

// How the code column of a table line is compared.
enum class Coluna {
  exata,
  aparada, // country codes are shorter than their column and padded to it
};

// Why a table could not be read.
enum class Falha_Tabela : uint8_t { nenhuma, ausente, sem_permissao, nao_comum, grande, leitura };

// Tables beyond this are refused: the largest real one is under 3 MiB, and a
// link to a device or a runaway file must cost neither time nor memory.
inline constexpr int64_t tamanho_maximo_tabela = 16 * 1024 * 1024;

class Tabela_Codigos {
public:
  Tabela_Codigos(std::size_t largura, Coluna comparacao)
      : largura_(largura), comparacao_(comparacao) {}

  // Makes the copy in memory that of the file at `caminho`, reading it when
  // needed. Answers why it could not.
  Falha_Tabela Atualiza(const std::string &caminho);

  // True when a data line of the loaded table begins with the code (the
  // first line of a table is its header).
  bool Contem(std::string_view codigo) const { return codigos_.find(codigo) != codigos_.end(); }

private:
  Falha_Tabela carrega(const std::string &caminho);
  Falha_Tabela le_linhas(Descritor arquivo);
  void termina_linha();

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view texto) const {
      return std::hash<std::string_view>{}(texto);
    }
  };

  std::size_t largura_;
  Coluna comparacao_;

  // The loaded copy and what the file was when it was read.
  bool carregada_ = false;
  bool confiavel_ = false; // read long enough after its last change
  std::string caminho_;
  Situacao situacao_;
  std::unordered_set<std::string, Hash, std::equal_to<>> codigos_;

  // The line being read: its first bytes, its length and its last byte.
  std::string inicio_linha_;
  std::size_t comprimento_linha_ = 0;
  char ultimo_byte_ = 0;
  bool cabecalho_ = true;
};

} // namespace fiscarel::validadores
