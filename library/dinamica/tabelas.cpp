/*
 * Lookups over the compiled tables: column names, tables and layouts are found by a scan, row
 * codes by a binary search. A cell is read in steps: the table gives the column's position, the
 * row's first cell plus that position gives a text offset, and the offset leads into the text
 * pool. Dates, validity and the code search all rest on that read. Two code orders live here,
 * bytes for the search and numbers for ranges, and they are not interchangeable.
 */
#include "dinamica/tabelas.h"

#include "base/datas.h"

#include <algorithm>
#include <cstring>

namespace fiscarel::dinamica {

namespace {

// Same order as the enumerators of Coluna, which index this array; Coluna_De returns the same
// index.
constexpr const char *nomes_colunas[quantidade_colunas] = {
    "CODIGO",   "DESCRICAO", "DT_INI",      "DT_FIM",     "TIPO",           "FORMATO",
    "FORMULA",  "TIPO_LANC", "ORIENTACOES", "RELAC",      "CONTA_SUPERIOR", "NIVEL",
    "NATUREZA", "ORDEM",     "TRIBUTO",     "NOME_CONTA", "RELACIONAMENTO", "COD_QUALIF",
};

bool digitos(std::string_view parte) {
  return !parte.empty() &&
         std::all_of(parte.begin(), parte.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Compares two runs of digits as the numbers they write.
int compara_numeros(std::string_view a, std::string_view b) {
  // Without leading zeros the longer run is the larger number, and equal lengths compare as bytes,
  // so no length of code can overflow. "007" against "10" becomes "7" against "10": shorter, hence
  // -1. A run of zeros becomes empty, below every other number.
  const auto sem_zeros = [](std::string_view s) {
    const auto primeiro = s.find_first_not_of('0');
    return primeiro == std::string_view::npos ? std::string_view() : s.substr(primeiro);
  };
  a = sem_zeros(a);
  b = sem_zeros(b);
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int resultado = a.compare(b);
  return resultado < 0 ? -1 : resultado > 0 ? 1 : 0;
}

// Cuts the part before the next dot off the front of `resto`: "17.10" gives "17", then "10", and
// leaves it empty.
std::string_view proxima_parte(std::string_view &resto) {
  const auto ponto = resto.find('.');
  const auto parte = resto.substr(0, ponto);
  resto = ponto == std::string_view::npos ? std::string_view() : resto.substr(ponto + 1);
  return parte;
}

} // namespace

const char *Nome_Coluna(Coluna coluna) {
  const auto indice = static_cast<int>(coluna);
  return indice < quantidade_colunas ? nomes_colunas[indice] : nullptr;
}

int Coluna_De(std::string_view nome) {
  for (int i = 0; i < quantidade_colunas; ++i)
    if (nome == nomes_colunas[i]) return i;
  return -1;
}

char Tabela::Variante() const {
  const std::string_view texto(nome);
  // The letter follows a four-character register: "M300A" gives 'A', "M300" gives 0. Without the
  // register test "PARTEB_PADRAO" would answer 'E'.
  return Registro().empty() || texto.size() < 5 ? 0 : texto[4];
}

int Tabela::Posicao(Coluna coluna) const {
  for (int i = 0; i < quantidade_colunas; ++i)
    if (colunas[i] == coluna) return i;
  return -1;
}

const Tabela *Leiaute_Dinamico::Procura(std::string_view nome) const {
  for (const auto &tabela : Tabelas())
    if (nome == tabela.nome) return &tabela;
  return nullptr;
}

const Leiaute_Dinamico *Procura_Leiaute_Dinamico(std::string_view codigo) {
  for (const auto &leiaute : Leiautes_Dinamicos())
    if (codigo == leiaute.codigo) return &leiaute;
  return nullptr;
}

const char *Linha_Tabela::Valor(Coluna coluna) const {
  const int posicao = tabela_->Posicao(coluna);
  if (posicao < 0) return Textos();
  // A row's cells lie side by side in the column order of its table, so tables that share a row
  // must have the same columns in the same order.
  return Textos() + Celulas()[linha_->celulas + static_cast<uint32_t>(posicao)];
}

const uint8_t *Linha_Tabela::Programa() const {
  return linha_->programa == 0 ? nullptr : Programas() + linha_->programa;
}

uint32_t Linha_Tabela::Inicio() const { return Data_Numerica(Valor(Coluna::Dt_Ini)); }
uint32_t Linha_Tabela::Fim() const { return Data_Numerica(Valor(Coluna::Dt_Fim)); }

bool Linha_Tabela::Vigente(uint32_t inicio, uint32_t fim) const {
  const uint32_t desde = Inicio(), ate = Fim();
  // Two periods overlap when each starts no later than the other ends; a 0 leaves that side open.
  // A row from 20200101 without end is out of force for 20190101 to 20191231, as it starts after
  // the period's end.
  return (desde == 0 || fim == 0 || desde <= fim) && (ate == 0 || inicio == 0 || ate >= inicio);
}

bool Linha_Tabela::Monetaria() const {
  switch (linha_->formato) {
  case Formato::Numero:
  case Formato::Numero_Com_Sinal:
    return true;
  case Formato::Nenhum: // U182 2, CSLL apurada: calculated, no format given
    return linha_->tipo == Tipo_Linha::Calculada || linha_->tipo == Tipo_Linha::Calculada_Alteravel;
  default:
    return false;
  }
}

int Compara_Codigos(std::string_view a, std::string_view b) {
  while (!a.empty() || !b.empty()) {
    // All parts so far were equal, so the code that runs out first is the shorter one and comes
    // first: "20" before "20.01".
    if (a.empty()) return -1;
    if (b.empty()) return 1;
    const auto parte_a = proxima_parte(a), parte_b = proxima_parte(b);
    int resultado = digitos(parte_a) && digitos(parte_b) ? compara_numeros(parte_a, parte_b)
                                                         : parte_a.compare(parte_b);
    if (resultado != 0) return resultado < 0 ? -1 : 1;
  }
  return 0;
}

int Procura_Codigo(const Tabela &tabela, std::string_view codigo, uint32_t inicio, uint32_t fim) {
  const auto *comeco = tabela.ordem, *final = tabela.ordem + tabela.quantidade_linhas;
  const auto codigo_de = [&tabela](uint16_t posicao) {
    return std::string_view(Linha_Tabela(tabela, posicao).Codigo());
  };
  // Must compare by bytes, as `ordem` is sorted: there "10" comes before "2", so the order of
  // Compara_Codigos would miss codes.
  const auto *achado =
      std::lower_bound(comeco, final, codigo, [&](uint16_t posicao, std::string_view chave) {
        return codigo_de(posicao) < chave;
      });
  // Equal codes are neighbours in sheet order, so the first one in force is the answer.
  for (; achado != final && codigo_de(*achado) == codigo; ++achado)
    if ((inicio == 0 && fim == 0) || Linha_Tabela(tabela, *achado).Vigente(inicio, fim))
      return *achado;
  return -1;
}

} // namespace fiscarel::dinamica
