// The Receita's dynamic tables (referential charts, e-Lalur/e-Lacs, tax
// computations, the X and Y tables) of each layout, as read-only data.
//
// Each layout's spreadsheet is kept in the project as text
// (tabelas-dinamicas/NNNN/*.tsv, written by tools/le_planilha.py) and
// compiled into the library by tools/gera_tabelas_dinamicas.py; nothing is
// read at run time. The layouts share one pool of rows and one pool of
// texts: a row or text that two tables or two layouts have in common is
// stored once. Texts are Windows-1252; the pools hold offsets, not pointers,
// so that the large tables need no relocation when the library loads.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace fiscarel::dinamica {

// The columns a table may have, in the names of the text form.
enum class Coluna : uint8_t {
  Codigo,
  Descricao,
  Dt_Ini,
  Dt_Fim,
  Tipo,
  Formato,
  Formula,
  Tipo_Lanc,
  Orientacoes,
  Relac,
  Conta_Superior,
  Nivel,
  Natureza,
  Ordem,
  Tributo,
  Nome_Conta,
  Relacionamento,
  Cod_Qualif,
};
inline constexpr int quantidade_colunas = 18;
// "CODIGO", "DESCRICAO", ...; null out of range.
const char *Nome_Coluna(Coluna coluna);
// -1 for a name that is no column.
int Coluna_De(std::string_view nome);

// TIPO of a row: the referential charts' S and A, the calculation tables'
// R (label), E (typed by the company), CA (calculated, the company may
// change it) and CNA (calculated, the program's value stands).
enum class Tipo_Linha : uint8_t {
  Nenhum,
  Sintetica,
  Analitica,
  Rotulo,
  Editavel,
  Calculada_Alteravel,
  Calculada,
};

// FORMATO of a row. N and NS (and no format on a calculated row) are
// amounts in reais, two decimal places; LD is a list of values (written in
// the FORMULA column), T text, TD a code of another table, D a date.
enum class Formato : uint8_t { Nenhum, Numero, Numero_Com_Sinal, Lista, Texto, Tabela, Data };

struct Linha {
  uint32_t celulas;  // index in Celulas() of the row's first column
  uint32_t programa; // offset in Programas() of its formula; 0: none
  Tipo_Linha tipo;
  Formato formato;
};

struct Tabela {
  const char *nome;      // "M300A", "PARTEB_PADRAO"
  const char *registro;  // "M300"; "" for the PARTEB_ tables, which describe no register
  const char *descricao; // from the INDICE sheet, Windows-1252
  const Coluna *colunas; // in the sheet's order
  uint8_t quantidade_colunas;
  const uint16_t *linhas; // rows in Linhas(), in the sheet's order
  const uint16_t *ordem;  // positions in `linhas` sorted by code (bytes), ties in sheet order
  uint16_t quantidade_linhas;

  std::string_view Registro() const { return registro; }
  // 'A', 'B', 'C', 'D', 'E' or 'R'; 0 when the register has one table.
  char Variante() const;
  // Position in the sheet order of column `coluna`; -1 when the table lacks it.
  int Posicao(Coluna coluna) const;
};

struct Leiaute_Dinamico {
  const char *codigo; // COD_VER: "0012"
  const Tabela *tabelas;
  uint16_t quantidade_tabelas;
  const char *origem; // the spreadsheet's name and SHA-256 (ORIGEM.txt)

  std::span<const Tabela> Tabelas() const { return {tabelas, quantidade_tabelas}; }
  const Tabela *Procura(std::string_view nome) const;
};

// Every compiled layout, oldest first.
std::span<const Leiaute_Dinamico> Leiautes_Dinamicos();
const Leiaute_Dinamico *Procura_Leiaute_Dinamico(std::string_view codigo);

// The pools of all layouts.
const Linha *Linhas();
const uint32_t *Celulas(); // text offsets
const char *Textos();      // NUL-terminated texts; offset 0 is ""
const uint8_t *Programas();

// One row of one table, read by column.
class Linha_Tabela {
public:
  Linha_Tabela(const Tabela &tabela, int posicao)
      : tabela_(&tabela), linha_(&Linhas()[tabela.linhas[posicao]]) {}

  // "" when the table lacks the column or the cell is empty. Descriptions
  // (DESCRICAO, NOME_CONTA) are compiled with their blanks, non-breaking ones
  // and line breaks included, as one space: the text a line carries.
  const char *Valor(Coluna coluna) const;
  const char *Codigo() const { return Valor(Coluna::Codigo); }
  const char *Descricao() const { return Valor(Coluna::Descricao); }
  Tipo_Linha Tipo() const { return linha_->tipo; }
  Formato Formato_Linha() const { return linha_->formato; }
  // Null when the row has no formula to run (a list of values is none).
  const uint8_t *Programa() const;
  // DT_INI and DT_FIM as aaaammdd; 0 when empty (no end).
  uint32_t Inicio() const;
  uint32_t Fim() const;
  // In force on some day of [inicio, fim] (aaaammdd).
  bool Vigente(uint32_t inicio, uint32_t fim) const;
  // An amount in reais, shown with two decimals.
  bool Monetaria() const;

private:
  const Tabela *tabela_;
  const Linha *linha_;
};

// Orders table codes as their numbers read: "2" < "10", "20" < "20.01" <
// "21", "3.01.01" < "3.01.02", "17.9" < "17.10"; parts that are not all
// digits compare as bytes. Code ranges (P200(22:"25.99")) are taken in this
// order, so a bound need not be a code of the table.
int Compara_Codigos(std::string_view a, std::string_view b);

// Position in the table of the first row of the code in force on some day of
// [inicio, fim] (aaaammdd; 0 and 0 take any row); -1 when there is none. A
// code may appear twice (M350A 13 in both spreadsheets): the first row in
// the sheet's order wins.
int Procura_Codigo(const Tabela &tabela, std::string_view codigo, uint32_t inicio = 0,
                   uint32_t fim = 0);

} // namespace fiscarel::dinamica
