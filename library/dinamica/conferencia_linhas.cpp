/*
 * Checks table lines one by one as the run receives them and feeds the accepted ones to the source
 * that the formulas read. Inicia_Geracao starts that source and marks the registers that have
 * tables. Confere_Linha then finds the table row of each line, adds the warnings and indexes the
 * line. Encerra_Geracao drops all of this state. The order check remembers an earlier line between
 * calls, so the lines must come in file order.
 */
#include "dinamica/conferencia_linhas.h"

#include <string>

#include "achados/achados.h"
#include "dinamica/fonte_da_geracao.h"
#include "gravacao/gravacao.h"
#include "texto1252.h"

namespace fiscarel::dinamica {

using namespace literais;
using acervo::Id, acervo::nenhum;
using achados::Etapa, achados::Gravidade;

namespace detalhe {
// Com_Tabela reads this pointer inline. While it is null the answer is no for any register, so it
// must not outlive the vector it points into.
const uint8_t *com_tabela = nullptr;
} // namespace detalhe

namespace {

// These texts must match the rule names passed to `aviso` below. ROTULO_COM_VALOR and
// LINHA_FORA_DE_ORDEM are also reported but are not in this list.
constexpr const char *regras[] = {"REGRA_LINHA_DESPREZADA", "REGRA_LINHA_ATUALIZADA"};

// The last table line checked, for the order of the next one of its
// register and period.
struct Anterior {
  // No real register has index -1, so the first line after a reset is never out of order.
  int registro = -1;
  Id pai = nenhum;
  // For rows given in the order 4, 7, 5, 8, the 5 is reported against the 7, which stays as the
  // reference, and the 8 passes. An equal place, as with a repeated code, is no finding.
  int ordem = -1; // the table's place among the applicable ones, then the row's
  std::string codigo;
  int32_t linha = 0;
};
// There is one for the whole run, not one for each register: a line of another register or parent
// replaces it, and the order starts afresh.
Anterior anterior;
std::vector<uint8_t> com_tabela; // detalhe::com_tabela points into it

// Returns the field's number counted from 1, or 0 when the register lacks it; callers test for 0
// before they index `campos`, which counts from 0.
int campo_de(const leiaute::Registro &registro, std::string_view nome) {
  for (int i = 0; i < registro.quantidade_campos; ++i)
    if (nome == registro.campos[i].nome) return i + 1;
  return 0;
}

// A description as a line can carry it: three of the spreadsheets' end in
// "|", which no field holds.
std::string_view descricao_da_tabela(const Linha_Tabela &linha) {
  // Spaces go along with the bars, so a table text "X |" becomes "X" and a line that gives "X" is
  // not reported as different. A bar in the middle stays.
  std::string_view texto = linha.Descricao();
  while (!texto.empty() && (texto.back() == '|' || texto.back() == ' '))
    texto.remove_suffix(1);
  return texto;
}

std::string onde(std::string_view registro, std::string_view codigo, const Lugar &lugar) {
  return std::string(registro) + " " + std::string(codigo) + " (" + lugar.periodo + ")";
}

std::string nomes(const Escolha &escolha) {
  std::string texto;
  for (const auto *tabela : escolha.Tabelas()) {
    if (!texto.empty()) texto += " e ";
    texto += tabela->nome;
  }
  return texto;
}

// Fixes the stage and severity that all findings here share. With `campo` 0 the finding has no
// field name, number or value.
void aviso(int32_t linha, std::string_view registro, int campo, std::string_view valor,
           const leiaute::Registro &definicao, const char *regra, const std::string &mensagem) {
  auto &achado =
      achados::Adiciona(linha, registro, regra, mensagem, Etapa::Importacao, Gravidade::Aviso);
  if (campo > 0) {
    achado.campo = definicao.campos[campo - 1].nome;
    achado.numero_campo = campo;
    achado.valor.assign(valor);
  }
}

} // namespace

std::vector<std::string_view> Registros_Lidos(const leiaute::Leiaute &leiaute) {
  std::vector<std::string_view> codigos;
  const auto *tabelas = Procura_Leiaute_Dinamico(leiaute.codigo);
  if (tabelas == nullptr) return codigos;
  // Block 0 is read to choose the tables, so its registers are listed ahead of those with tables.
  codigos = {"0000", "0010", "0020"};
  // The loop goes by table, so a register with several variants can appear more than once in the
  // list. Tables of registers that this layout lacks are skipped.
  for (const auto &tabela : tabelas->Tabelas())
    if (!tabela.Registro().empty() && leiaute.Indice(tabela.Registro()) >= 0)
      codigos.push_back(tabela.Registro());
  return codigos;
}

void Inicia_Geracao(const leiaute::Leiaute &leiaute, const acervo::Acervo &acervo) {
  // Comes before the early return, so that a run without tables does not inherit the marks and
  // source of the one before.
  Encerra_Geracao();
  const auto *tabelas = Procura_Leiaute_Dinamico(leiaute.codigo);
  if (tabelas == nullptr || !acervo.Ativo()) return;
  Fonte_Ativa().Inicia(acervo, *tabelas);
  com_tabela.assign(leiaute.quantidade_registros, 0);
  // A register is marked only if the store keeps it, because Confere_Linha reads the line back
  // from the store by its id.
  for (const auto &tabela : tabelas->Tabelas())
    if (const int indice = leiaute.Indice(tabela.Registro());
        indice >= 0 && acervo.Guardado(indice))
      com_tabela[static_cast<std::size_t>(indice)] = 1;
  // Set after the vector has its final size, since assign may move its data.
  detalhe::com_tabela = com_tabela.data();
}

void Encerra_Geracao() {
  // The pointer is cleared before the vector is emptied, or Com_Tabela could read released memory.
  // Inicia_Geracao calls this too, so it must also work with no run open.
  detalhe::com_tabela = nullptr;
  com_tabela = {};
  anterior = {};
  Fonte_Ativa().Encerra();
}

// A line without a table row stops at its first warning. For the others the checks are
// independent: one line can get a warning for its text, one for a label's value and one for its
// order, and it is indexed all the same.
void Confere_Linha(Id id) {
  auto &fonte = Fonte_Ativa();
  // Once the return is no longer valid for import, lines are neither checked nor indexed.
  if (id == nenhum || !fonte.Ativa() || !fonte.Escrituracao_Valida()) return;
  const auto &acervo = fonte.Acervo();
  const int indice = acervo.Registro(id);
  const auto &definicao = acervo.Leiaute().registros[indice];
  const std::string_view registro = definicao.codigo;
  const int32_t numero_linha = acervo.Linha(id);
  const Id pai = acervo.Pai(id);
  const auto lugar = fonte.Lugar_De(id);
  // Out of place: the structure said so, and the line has no period.
  if (lugar.periodo.empty()) return;
  const int campo_codigo = campo_de(definicao, "CODIGO");
  const auto codigo = acervo.Campo(id, campo_codigo);

  // The choice takes the parent as well as the register, so lines under different parents may fall
  // under different tables.
  const auto escolha = fonte.Tabelas_Do_Registro(registro, pai);
  int ordem = -1;
  const auto encontrada = fonte.Linha_Da_Tabela(id, lugar, escolha, ordem);
  // Affects just the wording: the message says that the line was written as it came unless the run
  // writes nothing.
  const bool so_confere = gravacao::Modo_Gravacao_Atual() == gravacao::Modo_Gravacao::Nenhuma;
  if (encontrada.tabela == nullptr) {
    std::string mensagem =
        escolha.quantidade == 0
            ? onde(registro, codigo, lugar) + ": nenhuma tabela dinâmica se aplica ("_cp +
                  escolha.motivo + ")"
            : onde(registro, codigo, lugar) + ": código fora da tabela "_cp + nomes(escolha) +
                  (escolha.tabelas[0]->Variante() != 0 ? " (" + std::string(escolha.motivo) + ")"
                                                       : std::string()) +
                  " vigente no período"_cp;
    mensagem += so_confere ? ": o programa oficial despreza a linha"
                           : ": o programa oficial despreza a linha, que foi gravada como veio";
    aviso(numero_linha, registro, campo_codigo, codigo, definicao, "REGRA_LINHA_DESPREZADA",
          mensagem + " (REGRA_LINHA_DESPREZADA)");
    // The line leaves before the order check and the index, so it does not become the reference
    // for later lines and no formula sees it.
    return;
  }

  const auto linha = encontrada.Linha();
  // Out of date: the description, and a chart's account type.
  std::string diferencas;
  // The first field that differs is the one attached to the finding. If both the description and
  // the type differ, there is one warning on DESCRICAO whose message tells both, joined by "; ".
  int campo_diferente = 0;
  std::string_view valor_diferente;
  const auto compara = [&](const char *nome, std::string_view da_tabela, const char *rotulo) {
    const int campo = campo_de(definicao, nome);
    if (campo == 0) return;
    const auto dado = acervo.Campo(id, campo);
    // An empty field is not a difference. Otherwise the texts must be identical, including case.
    if (dado.empty() || dado == da_tabela) return;
    if (!diferencas.empty()) diferencas += "; ";
    diferencas += std::string(rotulo) + " \"" + std::string(dado) + "\", na tabela \"" +
                  std::string(da_tabela) + "\"";
    if (campo_diferente == 0) {
      campo_diferente = campo;
      valor_diferente = dado;
    }
  };
  compara("DESCRICAO", descricao_da_tabela(linha), "descrição"_cp);
  if (linha.Tipo() == Tipo_Linha::Sintetica || linha.Tipo() == Tipo_Linha::Analitica)
    compara("TIPO", linha.Valor(Coluna::Tipo), "tipo");
  if (!diferencas.empty())
    aviso(numero_linha, registro, campo_diferente, valor_diferente, definicao,
          "REGRA_LINHA_ATUALIZADA",
          onde(registro, codigo, lugar) + " difere da tabela "_cp + encontrada.tabela->nome + ": " +
              diferencas + "; o programa oficial atualiza a linha pela tabela" +
              " (REGRA_LINHA_ATUALIZADA)");

  // A label has no value.
  if (linha.Tipo() == Tipo_Linha::Rotulo) {
    const int campo_valor = campo_de(definicao, "VALOR");
    const auto valor = campo_valor == 0 ? std::string_view() : acervo.Campo(id, campo_valor);
    if (!valor.empty())
      aviso(numero_linha, registro, campo_valor, valor, definicao, "ROTULO_COM_VALOR",
            onde(registro, codigo, lugar) + " é um rótulo da tabela "_cp + encontrada.tabela->nome +
                " (tipo R), sem valor: o programa oficial não o lê"_cp);
  }

  // In the table's order within the register's lines of the period.
  if (anterior.registro == indice && anterior.pai == pai && ordem < anterior.ordem)
    aviso(numero_linha, registro, campo_codigo, codigo, definicao, "LINHA_FORA_DE_ORDEM",
          onde(registro, codigo, lugar) + " fora da ordem da tabela " + encontrada.tabela->nome +
              ": a tabela o põe antes do "_cp + anterior.codigo + ", que veio na linha " +
              std::to_string(anterior.linha) +
              "; o programa oficial mostra as linhas na ordem da tabela");
  // The order goes on from the furthest line: one line out of place is one
  // finding, not one for each line after it.
  if (anterior.registro != indice || anterior.pai != pai || ordem > anterior.ordem)
    anterior = {indice, pai, ordem, std::string(codigo), numero_linha};

  // Done last and whatever the warnings above: the closing pass in calculo.cpp goes through these
  // indexed lines to compare the calculated ones.
  fonte.Indexa(id, lugar, encontrada);
}

std::span<const char *const> Regras_Conferidas() { return regras; }

} // namespace fiscarel::dinamica
