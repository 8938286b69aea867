// Exports of the dynamic tables: their tables, rows and columns, for ERPs
// that build their mapping screens and for the tool's `tabela`.
#include "dinamica/escolha.h"

#include "base/datas.h"
#include "base/protecao.h"
#include "dinamica/tabelas.h"
#include "fiscarel.h"

using namespace fiscarel;
using namespace fiscarel::dinamica;

namespace {

// Looks up the layout and then the table in it. Both failures give null, so the exports built on
// this cannot tell an unknown layout from an unknown table.
const Tabela *tabela_de(const char *leiaute, const char *tabela) {
  const auto *encontrado = Procura_Leiaute_Dinamico(Argumento(leiaute));
  return encontrado == nullptr ? nullptr : encontrado->Procura(Argumento(tabela));
}

} // namespace

extern "C" {

// Answers -1 for an unknown layout, which keeps it apart from a layout with a count of zero.
FISCAREL_API int32_t FISCAREL_CALL Tabela_Dinamica_Quantidade(const char *leiaute) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    const auto *encontrado = Procura_Leiaute_Dinamico(Argumento(leiaute));
    return encontrado == nullptr ? -1 : encontrado->quantidade_tabelas;
  });
}

FISCAREL_API const char *FISCAREL_CALL Tabela_Dinamica_Nome(const char *leiaute, int32_t indice) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto *encontrado = Procura_Leiaute_Dinamico(Argumento(leiaute));
    // The count is the bound of the table array, so the index is tested before it is used. Callers
    // can walk from 0 until null.
    if (encontrado == nullptr || indice < 0 || indice >= encontrado->quantidade_tabelas)
      return nullptr;
    return encontrado->tabelas[indice].nome;
  });
}

FISCAREL_API const char *FISCAREL_CALL Tabela_Dinamica_Descricao(const char *leiaute,
                                                                 const char *tabela) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto *encontrada = tabela_de(leiaute, tabela);
    return encontrada == nullptr ? nullptr : encontrada->descricao;
  });
}

// This is the code to give Tabela_Dinamica_Aplicavel for a choice among variants, such as M300. A
// full table name such as M300A would match there directly, with no choice made.
FISCAREL_API const char *FISCAREL_CALL Tabela_Dinamica_Registro(const char *leiaute,
                                                                const char *tabela) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto *encontrada = tabela_de(leiaute, tabela);
    return encontrada == nullptr ? nullptr : encontrada->registro;
  });
}

FISCAREL_API const char *FISCAREL_CALL Tabela_Dinamica_Origem(const char *leiaute) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto *encontrado = Procura_Leiaute_Dinamico(Argumento(leiaute));
    return encontrado == nullptr ? nullptr : encontrado->origem;
  });
}

// Rows are numbered from 0 to one less than this count, the range that Tabela_Dinamica_Valor
// accepts.
FISCAREL_API int32_t FISCAREL_CALL Tabela_Dinamica_Quantidade_Linhas(const char *leiaute,
                                                                     const char *tabela) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    const auto *encontrada = tabela_de(leiaute, tabela);
    return encontrada == nullptr ? -1 : encontrada->quantidade_linhas;
  });
}

// Counts the columns of this table alone; it is the bound for Tabela_Dinamica_Nome_Coluna.
FISCAREL_API int32_t FISCAREL_CALL Tabela_Dinamica_Quantidade_Colunas(const char *leiaute,
                                                                      const char *tabela) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    const auto *encontrada = tabela_de(leiaute, tabela);
    return encontrada == nullptr ? -1 : encontrada->quantidade_colunas;
  });
}

FISCAREL_API const char *FISCAREL_CALL Tabela_Dinamica_Nome_Coluna(const char *leiaute,
                                                                   const char *tabela,
                                                                   int32_t indice) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto *encontrada = tabela_de(leiaute, tabela);
    if (encontrada == nullptr || indice < 0 || indice >= encontrada->quantidade_colunas)
      return nullptr;
    // `indice` is a position among the columns of this table. The entry found there identifies the
    // column across tables, and that is what has a name.
    return Nome_Coluna(encontrada->colunas[indice]);
  });
}

FISCAREL_API const char *FISCAREL_CALL Tabela_Dinamica_Valor(const char *leiaute,
                                                             const char *tabela, int32_t linha,
                                                             const char *coluna) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto *encontrada = tabela_de(leiaute, tabela);
    // Columns are asked for by name and not by position. An unknown name gives a negative number,
    // which must be refused below before the cast to Coluna.
    const int numero = Coluna_De(Argumento(coluna));
    if (encontrada == nullptr || numero < 0 || linha < 0 || linha >= encontrada->quantidade_linhas)
      return nullptr;
    return Linha_Tabela(*encontrada, linha).Valor(static_cast<Coluna>(numero));
  });
}

FISCAREL_API int32_t FISCAREL_CALL Tabela_Dinamica_Linha(const char *leiaute, const char *tabela,
                                                         const char *codigo, const char *data) {
  // The answer is a row position that can go straight to Tabela_Dinamica_Valor. An unknown table
  // and an impossible date both give -1.
  return Protege<int32_t>(-1, [&]() -> int32_t {
    const auto *encontrada = tabela_de(leiaute, tabela);
    if (encontrada == nullptr) return -1;
    const auto dia = Argumento(data);
    // Eight digits that name no day (31022025) are no date either.
    if (!dia.empty() && !Dia(dia)) return -1;
    const uint32_t numerica = Data_Numerica(dia);
    // A single day is passed as both the start and the end of the period, whereas Linha_Da_Tabela
    // passes the two ends of a real one.
    return Procura_Codigo(*encontrada, Argumento(codigo), numerica, numerica);
  });
}

// Lists the tables one at a time: callers raise `indice` from 0 until null. The choice is made
// anew on each call, so the other arguments must stay the same during the walk. Null also covers
// an unknown layout and fields that choose nothing.
FISCAREL_API const char *FISCAREL_CALL Tabela_Dinamica_Aplicavel(
    const char *leiaute, const char *registro, const char *cod_qualif_pj, const char *tip_ent,
    const char *ind_ativ_rural, const char *metodo, int32_t indice) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto *encontrado = Procura_Leiaute_Dinamico(Argumento(leiaute));
    if (encontrado == nullptr) return nullptr;
    // Filled by position: all three members have the same type, so a changed order would still
    // compile and choose the wrong table.
    const Empresa empresa{Argumento(cod_qualif_pj), Argumento(tip_ent), Argumento(ind_ativ_rural)};
    const auto escolha =
        Tabelas_Aplicaveis(*encontrado, Argumento(registro), empresa, Argumento(metodo));
    // The array has two slots and those past `quantidade` are null, so the index is held to the
    // count and not to the size of the array.
    return indice >= 0 && indice < escolha.quantidade ? escolha.tabelas[indice]->nome : nullptr;
  });
}

} // extern "C"
