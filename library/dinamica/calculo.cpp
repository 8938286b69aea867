/*
 * Computes formula lines of the open run through an Avaliador over the run's source, either one
 * line on request or in a pass as the run ends. The closing pass first warns of given values that
 * differ from the formula's, then collects the taxes due in a vector shared by the whole file. The
 * pass appends to that vector without resetting it, so it has to be cleared when a run begins.
 * Code that selects a group with Le_Grupo builds its evaluator afterwards, because an evaluator
 * remembers what it computed, and sets the group back to nenhum when done.
 */
#include "dinamica/calculo.h"

#include <algorithm>
#include <map>
#include <vector>

#include "achados/achados.h"
#include "dinamica/fonte_da_geracao.h"
#include "dinamica/periodos_da_forma.h"
#include "dinamica/retencao.h"
#include "dinamica/tabelas.h"
#include "leiaute/leiaute.h"
#include "texto1252.h"

namespace fiscarel::dinamica {

using namespace literais;
using acervo::Id, acervo::nenhum;

namespace {

// Within a period the results come out in the order of these rows. The first four characters of a
// table's name must be its register's code, since apura cuts the register from it.
constexpr Linha_Devida devidos[] = {
    {"N030", "N630A", "26"}, {"N030", "N630B", "23"}, {"N030", "N630C", "23"},
    {"N030", "N670", "21"},  {"P030", "P300", "15"},  {"P030", "P500", "13"},
    {"T030", "T150", "16"},  {"T030", "T181", "15"},  {"U030", "U180", "12"},
    {"U030", "U182", "11"},
};

// Filled by apura and seen from outside through the span of Calculados.
std::vector<Calculado> calculados;

// Amounts get two decimal places, other rows the decimal's own form. A value asked for and a tax
// due share this, so the same line reads the same in both.
std::string texto_do_valor(const Linha_Tabela &linha, const Decimal &valor) {
  return linha.Monetaria() ? valor.Texto(2) : valor.Texto();
}

// "-90000,00" as people read it: "-90.000,00".
std::string com_milhar(const Decimal &valor) {
  // The rest counts on a comma in this text: the whole part ends at it, and the cents are copied
  // starting from it.
  const std::string texto = valor.Texto(2);
  const auto virgula = texto.find(',');
  const std::size_t inicio = texto.starts_with('-') ? 1 : 0;
  std::string saida = texto.substr(0, inicio);
  const auto inteira = texto.substr(inicio, virgula - inicio);
  for (std::size_t i = 0; i < inteira.size(); ++i) {
    // A point goes in wherever a multiple of three digits is left. For "-90000,00" the whole part
    // has 5 digits, so at i = 2 three remain and the result is "-90.000,00". The test i > 0 keeps
    // "100000" from starting with a point, and the sign was set aside so that it does not count as
    // a digit.
    if (i > 0 && (inteira.size() - i) % 3 == 0) saida += '.';
    saida += inteira[i];
  }
  return saida + texto.substr(virgula);
}

// Each calculated line given with a value other than the formula's: one
// warning, in the order of the lines.
void confere_valores(Fonte_Da_Geracao &fonte) {
  // Lines are gathered by group so that each group is read once, with one evaluator for its lines.
  // The map holds pointers to the indexed lines, so nothing may be added to the index until the
  // loops below end.
  std::map<Id, std::vector<const Linha_Indexada *>> por_grupo;
  for (const auto &indexada : fonte.Indexadas()) {
    const auto tipo = indexada.linha.Linha().Tipo();
    if ((tipo == Tipo_Linha::Calculada || tipo == Tipo_Linha::Calculada_Alteravel) &&
        indexada.linha.Linha().Programa() != nullptr)
      por_grupo[indexada.grupo].push_back(&indexada);
  }
  // A finding held back until all groups are done, so that the warnings can be sorted by line.
  struct Diferenca {
    int32_t linha;
    std::string registro, valor, mensagem;
    int campo;
  };
  std::vector<Diferenca> diferencas;
  const auto &acervo = fonte.Acervo();
  for (const auto &[grupo, linhas] : por_grupo) {
    fonte.Le_Grupo(grupo);
    // A new evaluator for each group: the remembered values of the previous group would otherwise
    // answer for the same register, period and code in this one.
    Avaliador avaliador(fonte.Tabelas(), fonte);
    for (const auto *indexada : linhas) {
      const auto informado = fonte.Valor_Do_Registro(indexada->id);
      // A line without a usable value has nothing to compare and gets no warning.
      if (!informado) continue;
      const auto linha = indexada->linha.Linha();
      const std::string registro = acervo.Codigo(indexada->id);
      const auto calculado = avaliador.Calcula(registro, indexada->periodo, linha.Codigo());
      // A formula that fails gives no warning here either. The comparison is between decimals, not
      // texts, and Calcula has already rounded amounts to the cent.
      if (!calculado.valor || Compara(*informado, *calculado.valor) == 0) continue;
      const bool alteravel = linha.Tipo() == Tipo_Linha::Calculada_Alteravel;
      std::string mensagem = registro + " " + linha.Codigo() + " (" + indexada->periodo +
                             "): informado " + com_milhar(*informado) + ", calculado " +
                             com_milhar(*calculado.valor);
      mensagem += alteravel ? "; o programa oficial usa o informado (linha CA: calculada, "
                              "alterável)"_cp
                            : "; o programa oficial usa o calculado (linha CNA)"_cp;
      // The given value stands on a CA line, so the note that the calculated one was written is
      // for CNA lines, and then just while the calculation is active.
      if (!alteravel && Calculo_Ativo()) mensagem += ", que foi o gravado";
      const auto &definicao = acervo.Leiaute().registros[acervo.Registro(indexada->id)];
      // Field numbers count from 1, so 0 is free to mean that the register has no VALOR field; the
      // finding then carries no field data.
      int campo = 0;
      for (int i = 0; i < definicao.quantidade_campos; ++i)
        if (std::string_view(definicao.campos[i].nome) == "VALOR") campo = i + 1;
      diferencas.push_back({acervo.Linha(indexada->id), registro,
                            std::string(campo > 0 ? acervo.Campo(indexada->id, campo) : ""),
                            std::move(mensagem), campo});
    }
  }
  fonte.Le_Grupo(nenhum);
  // The groups were visited in the order of their ids, which is not necessarily that of the lines
  // in the file.
  std::stable_sort(diferencas.begin(), diferencas.end(),
                   [](const auto &a, const auto &b) { return a.linha < b.linha; });
  const auto &leiaute = acervo.Leiaute();
  for (const auto &diferenca : diferencas) {
    auto &achado = achados::Adiciona(diferenca.linha, diferenca.registro,
                                     "LINHA_CALCULADA_DIFERENTE", diferenca.mensagem,
                                     achados::Etapa::Importacao, achados::Gravidade::Aviso);
    if (diferenca.campo > 0) {
      // The result of Procura is used unchecked because the code came from this same layout. The
      // field number goes back to an index by subtracting 1.
      achado.campo = leiaute.Procura(diferenca.registro)->campos[diferenca.campo - 1].nome;
      achado.numero_campo = diferenca.campo;
      achado.valor = diferenca.valor;
    }
  }
}

// The taxes due of each period of the return: the periods its taxation
// form has (a presumido block in a lucro real return, a quarter in an
// annual assessment or outside the return's dates has none).
void apura(Fonte_Da_Geracao &fonte) {
  const auto &acervo = fonte.Acervo();
  const auto &leiaute = acervo.Leiaute();
  // One evaluator serves all the periods, as no group is selected during this step; a value that
  // several formulas need is computed once.
  Avaliador avaliador(fonte.Tabelas(), fonte);
  const Parametros_Da_Forma forma{fonte.Campo("0010", "FORMA_TRIB"),
                                  fonte.Campo("0010", "FORMA_TRIB_PER"),
                                  fonte.Campo("0010", "FORMA_APUR"),
                                  fonte.Campo("0010", "MES_BAL_RED"),
                                  fonte.Campo("0010", "APUR_CSLL"),
                                  fonte.Campo("0000", "DT_INI"),
                                  fonte.Campo("0000", "DT_FIN")};
  for (const char *registro_periodo : {"N030", "P030", "T030", "U030"}) {
    const int indice = leiaute.Indice(registro_periodo);
    if (indice < 0) continue;
    int campo = 0;
    for (int i = 0; i < leiaute.registros[indice].quantidade_campos; ++i)
      if (std::string_view(leiaute.registros[indice].campos[i].nome) == "PER_APUR") campo = i + 1;
    // An empty result means no restriction: the periods of the register are then all taken.
    const auto da_forma = Periodos_Do_Registro(registro_periodo, forma);
    std::vector<std::string> vistos;
    for (const Id id : acervo.Do_Registro(indice)) {
      const std::string periodo(acervo.Campo(id, campo));
      if (da_forma && std::find(da_forma->aceitos.begin(), da_forma->aceitos.end(), periodo) ==
                          da_forma->aceitos.end())
        continue;
      // The monthly estimates (N620, N660) are no period's tax due.
      if (std::string_view(registro_periodo) == "N030" && periodo != "A00" &&
          !periodo.starts_with('T'))
        continue;
      // A period written twice gives one set of results, at the place of its first record.
      if (std::find(vistos.begin(), vistos.end(), periodo) != vistos.end()) continue;
      vistos.push_back(periodo);
      for (const auto &devido : devidos) {
        if (std::string_view(devido.periodos) != registro_periodo) continue;
        const std::string_view registro = std::string_view(devido.tabela).substr(0, 4);
        const auto escolha = avaliador.Tabelas(registro);
        const auto tabelas = escolha.Tabelas();
        // Of the rows that share a register, just those whose table applies go on. With N630B
        // chosen, the rows of N630A (code 26) and N630C (code 23) are passed over. Without this
        // test code 23 would be listed twice, since N630B and N630C both use it.
        if (std::none_of(tabelas.begin(), tabelas.end(), [&](const Tabela *tabela) {
              return std::string_view(tabela->nome) == devido.tabela;
            }))
          continue;
        const auto encontrada = avaliador.Procura(registro, periodo, devido.codigo);
        // The table may apply while the row is not in force in this period; there is then no tax
        // line to show.
        if (encontrada.tabela == nullptr) continue;
        // Valor and not Calcula: a CA line given in the return counts with its given value, as the
        // program takes it. A line that cannot be computed is left out without a finding.
        const auto resultado = avaliador.Valor(registro, periodo, devido.codigo);
        if (!resultado.valor) continue;
        const auto linha = encontrada.Linha();
        calculados.push_back({std::string(registro), periodo, devido.codigo, linha.Descricao(),
                              texto_do_valor(linha, *resultado.valor)});
      }
    }
  }
}

// The layouts whose runs compute, "0011 ou 0012": those with dynamic tables.
// (Their formulas read the validation stage's store, which a layout without
// rules would not keep; no such layout has tables.)
std::string leiautes_que_calculam() {
  std::vector<std::string_view> codigos;
  for (const auto &leiaute : leiaute::Leiautes())
    if (Procura_Leiaute_Dinamico(leiaute.codigo) != nullptr) codigos.push_back(leiaute.codigo);
  std::string texto;
  for (std::size_t i = 0; i < codigos.size(); ++i) {
    // The last code is joined with " ou " and those before it with commas: three codes read "a, b
    // ou c", two read "a ou b", and one stands alone.
    if (i > 0) texto += i + 1 == codigos.size() ? " ou " : ", ";
    texto += codigos[i];
  }
  return texto;
}

} // namespace

// The checks go from the register to the code, the period and the formula, and the first that
// fails sets the reason and the return code. `valor` is filled just when the result is 0. A code
// without a formula answers -3 even if the period is missing too, because the period is looked at
// later.
int32_t Calcula_Linha(std::string_view registro, std::string_view periodo, std::string_view codigo,
                      std::string &valor, std::string &motivo) {
  valor.clear();
  motivo.clear();
  auto &fonte = Fonte_Ativa();
  if (!fonte.Ativa()) {
    motivo = "nenhuma geração aberta de um leiaute com tabelas dinâmicas ("_cp +
             leiautes_que_calculam() + ")";
    return -1;
  }
  const std::string nome(registro);
  // The branches below set `resultado` instead of returning, so that they all reach the
  // Le_Grupo(nenhum) at the end.
  fonte.Le_Grupo(fonte.Grupo_Corrente(registro));
  // Built anew on each call: lines may have arrived since the last one, and a kept evaluator would
  // answer with old values.
  Avaliador avaliador(fonte.Tabelas(), fonte);
  const auto escolha = avaliador.Tabelas(registro);
  int32_t resultado = 0;
  if (escolha.quantidade == 0) {
    motivo = nome + ": nenhuma tabela dinâmica se aplica ("_cp + escolha.motivo + ")";
    resultado = -3;
  } else if (const auto encontrada = avaliador.Procura(registro, periodo, codigo);
             encontrada.tabela == nullptr || encontrada.Linha().Programa() == nullptr) {
    motivo = nome + " " + std::string(codigo) +
             (encontrada.tabela == nullptr ? ": código fora das tabelas que se aplicam"_cp
                                           : ": linha sem fórmula (a empresa a informa)"_cp);
    resultado = -3;
  } else if (!fonte.Tem_Periodo(registro, periodo)) {
    motivo = nome + ": a declaração não tem o período \""_cp + std::string(periodo) + "\"";
    resultado = -1;
  } else if (const auto calculado = avaliador.Calcula(registro, periodo, codigo);
             !calculado.valor) {
    motivo = calculado.erro;
    resultado = -1;
  } else {
    // `encontrada` was declared in an earlier condition of this chain and is still in scope; its
    // row decides the number of decimals.
    valor = texto_do_valor(encontrada.Linha(), *calculado.valor);
  }
  fonte.Le_Grupo(nenhum);
  return resultado;
}

// The warnings come first and leave no group selected, which is the state apura computes in.
void Conclui_Geracao() {
  auto &fonte = Fonte_Ativa();
  if (!fonte.Ativa() || !fonte.Escrituracao_Valida()) return;
  confere_valores(fonte);
  apura(fonte);
}

// The span looks straight into the vector: clearing it or adding results makes an earlier span
// invalid, so a caller that needs the values longer must copy them.
std::span<const Calculado> Calculados() { return calculados; }
std::span<const Linha_Devida> Linhas_Devidas() { return devidos; }
void Limpa_Calculados() { calculados.clear(); }

} // namespace fiscarel::dinamica
