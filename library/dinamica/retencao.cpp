/*
 * Holds back the lines of a table register, with the records under them, so that calculated rows
 * can be filled in before anything is written. Retem gathers one block at a time into file-level
 * state; Libera evaluates the calculated rows, rewrites or adds their lines, sorts the block into
 * table order and hands it to the writer. Define_Calculo has to come before Inicia_Retencao, which
 * reads its choice once for the run.
 */
#include "dinamica/retencao.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "dinamica/conferencia_linhas.h"
#include "dinamica/fonte_da_geracao.h"
#include "texto1252.h"

namespace fiscarel::dinamica {

using acervo::Id, acervo::nenhum;

namespace detalhe {
bool retendo = false;
} // namespace detalhe

namespace {

// What was asked for; ativo is what holds for the run, set only if the source is active too.
bool definido = false;
bool ativo = false;

// A table line and the records under it, as they will be written.
struct Item {
  int ordem =
      -1; // in table order (Linha_Da_Tabela); a code the tables lack follows the line before it
  Id id = nenhum;
  std::string texto;
  bool dada = true;
  std::vector<std::pair<int, std::string>> filhos; // register, text
};

// The block now waiting. Place and tables are taken from its first line and serve for the lines
// that follow.
struct Retidas {
  int registro = -1; // none waiting
  Lugar lugar;
  Escolha escolha;
  std::vector<Item> itens;
};
Retidas retidas;
// Lines added per register code. Encerra_Retencao leaves the counts, so they can be read until the
// next Inicia_Retencao.
std::map<std::string, int32_t, std::less<>> acrescentadas;

bool valor_permitido(const leiaute::Campo &campo, std::string_view valor) {
  if (campo.valores == nullptr) return true;
  for (int i = 0; i < campo.quantidade_valores; ++i)
    if (valor == campo.valores[i]) return true;
  return false;
}

// The line the program shows for a calculated row: the table's code,
// description and launch type (M300, M350), and the value.
std::string texto_calculado(const leiaute::Registro &registro, const Linha_Tabela &linha,
                            const Decimal &valor) {
  std::string texto = "|";
  texto += registro.codigo;
  texto += '|';
  for (const auto &campo : registro.Campos()) {
    const std::string_view nome = campo.nome;
    if (nome == "CODIGO") {
      texto += linha.Codigo();
    } else if (nome == "DESCRICAO") {
      std::string_view descricao = linha.Descricao();
      // Three of the spreadsheets' descriptions end with "|", which no field holds.
      while (!descricao.empty() && (descricao.back() == '|' || descricao.back() == ' '))
        descricao.remove_suffix(1);
      texto += descricao;
    } else if (nome == "VALOR") {
      texto += linha.Monetaria() ? valor.Texto(2) : valor.Texto();
    } else if (nome == "TIPO_LANCAMENTO") {
      const std::string_view tipo = linha.Valor(Coluna::Tipo_Lanc);
      // A launch type outside the field's list leaves the field empty, but its delimiter is still
      // written.
      if (valor_permitido(campo, tipo)) texto += tipo;
    }
    texto += '|';
  }
  texto += "\r\n";
  return texto;
}

} // namespace

void Define_Calculo(bool valor) { definido = valor; }
bool Calculo_Definido() { return definido; }
bool Calculo_Ativo() { return ativo; }

void Inicia_Retencao() {
  retidas = {};
  acrescentadas.clear();
  detalhe::retendo = false;
  ativo = definido && Fonte_Ativa().Ativa();
}

void Encerra_Retencao() {
  retidas = {};
  detalhe::retendo = false;
  ativo = false;
}

// A deeper level than the held register means a record under its last line. It indexes by
// retidas.registro, so a block must be waiting.
bool Continua(int indice) {
  if (indice == retidas.registro) return true;
  const auto &leiaute = Fonte_Ativa().Acervo().Leiaute();
  return indice >= 0 && leiaute.registros[indice].nivel > leiaute.registros[retidas.registro].nivel;
}

// False means the line was not kept and is the caller's to write. A line that does not continue
// the block must come after Libera: a new table register clears the waiting items.
bool Retem(int indice, Id id, std::string_view texto) {
  if (!ativo) return false;
  auto &fonte = Fonte_Ativa();
  if (Retendo() && Continua(indice)) {
    if (indice != retidas.registro) {
      retidas.itens.back().filhos.emplace_back(indice, texto);
      return true;
    }
  } else if (!Com_Tabela(indice) || id == nenhum) {
    return false;
  } else {
    retidas.registro = indice;
    retidas.lugar = fonte.Lugar_De(id);
    retidas.escolha = fonte.Tabelas_Do_Registro(fonte.Acervo().Codigo(id), fonte.Acervo().Pai(id));
    retidas.itens.clear();
    detalhe::retendo = true;
  }
  Item item;
  item.id = id;
  item.texto = texto;
  if (id != nenhum) fonte.Linha_Da_Tabela(id, retidas.lugar, retidas.escolha, item.ordem);
  // With orders 5, none, 7 the middle line takes 5, and the stable sort keeps it behind its
  // neighbour. An unknown first line stays at -1 and goes to the front.
  if (item.ordem < 0 && !retidas.itens.empty()) item.ordem = retidas.itens.back().ordem;
  retidas.itens.push_back(std::move(item));
  return true;
}

void Libera(const std::function<void(int indice, std::string_view texto, bool dada)> &escreve) {
  if (!Retendo()) return;
  auto &fonte = Fonte_Ativa();
  const auto &definicao = fonte.Acervo().Leiaute().registros[retidas.registro];
  const std::string_view registro = definicao.codigo;
  const auto &lugar = retidas.lugar;
  if (!lugar.periodo.empty()) {
    // Formulas read the lines of this block's group; the reset after the loop keeps the choice
    // from reaching later evaluations.
    fonte.Le_Grupo(lugar.grupo);
    Avaliador avaliador(fonte.Tabelas(), fonte);
    for (const auto &calculada : avaliador.Calculadas(registro, lugar.periodo)) {
      const auto linha = calculada.Linha();
      int ordem = -1;
      // Same scale as Linha_Da_Tabela, table first and then row: row 3 of the second table gives
      // 65536 + 3 = 65539.
      for (int i = 0; i < retidas.escolha.quantidade; ++i)
        if (retidas.escolha.tabelas[i] == calculada.tabela) ordem = (i << 16) | calculada.posicao;
      const auto *dada = fonte.Procura(registro, lugar.grupo, lugar.periodo, linha.Codigo());
      auto item = dada == nullptr ? retidas.itens.end()
                                  : std::find_if(retidas.itens.begin(), retidas.itens.end(),
                                                 [&](const Item &i) { return i.id == dada->id; });
      // A CA line given with a value keeps it; the program computes the rest.
      if (item != retidas.itens.end() && linha.Tipo() == Tipo_Linha::Calculada_Alteravel &&
          fonte.Valor_Do_Registro(item->id).has_value())
        continue;
      const auto resultado = avaliador.Valor(registro, lugar.periodo, linha.Codigo());
      if (!resultado.valor) continue; // not computable: the line stays as given, or absent
      auto texto = texto_calculado(definicao, linha, *resultado.valor);
      if (item != retidas.itens.end()) {
        // Only the text changes: the line keeps its place, its children and its mark as given.
        item->texto = std::move(texto);
      } else {
        Item novo;
        novo.ordem = ordem;
        novo.texto = std::move(texto);
        novo.dada = false;
        retidas.itens.push_back(std::move(novo));
      }
    }
    fonte.Le_Grupo(nenhum);
  }
  std::stable_sort(retidas.itens.begin(), retidas.itens.end(),
                   [](const Item &a, const Item &b) { return a.ordem < b.ordem; });
  // The state is emptied before the first call to escreve, so the callback finds no block waiting.
  auto itens = std::move(retidas.itens);
  const int indice = retidas.registro;
  retidas = {};
  detalhe::retendo = false;
  for (const auto &item : itens) {
    if (!item.dada) ++acrescentadas[std::string(registro)];
    escreve(indice, item.texto, item.dada);
    for (const auto &[filho, texto] : item.filhos)
      escreve(filho, texto, true);
  }
}

int32_t Linhas_Acrescentadas(std::string_view codigo) {
  const auto achada = acrescentadas.find(codigo);
  return achada == acrescentadas.end() ? 0 : achada->second;
}

} // namespace fiscarel::dinamica
