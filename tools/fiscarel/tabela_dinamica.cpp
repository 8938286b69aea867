/*
 * Answers a query on the library's dynamic tables at one of three depths: the tables of a layout,
 * the codes of a table, or the full detail of one code. mostra_tabela checks layout, table and
 * code in that order, and each check must pass before the next, because the later library calls
 * use the names already accepted. Results go to the output stream with status 0, refusals go to
 * the Relato with status 2. Cell texts pass through one conversion to UTF-8 before they are
 * compared or printed.
 */
#include "tabela_dinamica.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "fiscarel.h"
#include "leiaute_entrada.h"
#include "lista_leiautes.h"
#include "texto.h"

namespace ferramenta {

namespace {

// A null from the library becomes an empty string, since building a std::string from null is
// undefined. Callers therefore cannot tell a missing value from an empty one, and treat both as
// nothing to show.
std::string texto(const char *cp1252) { return cp1252 == nullptr ? "" : para_utf8(cp1252); }

std::string maiusculas(std::string texto) {
  // The lambda takes unsigned char because toupper is undefined for negative values other than
  // EOF, which bytes above 127 can be where char is signed.
  std::transform(texto.begin(), texto.end(), texto.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return texto;
}

// The newest layout with tables.
std::string leiaute_padrao() {
  std::string escolhido;
  // The loop does not stop at the first match, so the last layout with tables in the library's
  // order wins. A negative count marks a layout without tables; with none found the result is
  // empty.
  for (int32_t i = 0; i < Info_Quantidade_Leiautes(); ++i)
    if (Tabela_Dinamica_Quantidade(Info_Codigo_Leiaute(i)) >= 0) escolhido = Info_Codigo_Leiaute(i);
  return escolhido;
}

std::string leiautes_com_tabelas() {
  std::string lista;
  for (int32_t i = 0; i < Info_Quantidade_Leiautes(); ++i)
    if (Tabela_Dinamica_Quantidade(Info_Codigo_Leiaute(i)) >= 0)
      lista += (lista.empty() ? "" : ", ") + std::string(Info_Codigo_Leiaute(i));
  return lista;
}

// "31122024" -> "31/12/2024".
std::string data(const std::string &ddmmaaaa) {
  // Whatever is not eight characters long, an empty text included, is returned untouched, which
  // also keeps the substr calls within range.
  if (ddmmaaaa.size() != 8) return ddmmaaaa;
  return ddmmaaaa.substr(0, 2) + "/" + ddmmaaaa.substr(2, 2) + "/" + ddmmaaaa.substr(4);
}

std::string vigencia(const std::string &inicio, const std::string &fim) {
  // Without an end date the period is open: "01012024" gives "desde 01/01/2024". With both dates
  // empty the result is empty and the caller prints no line.
  if (fim.empty()) return inicio.empty() ? "" : "desde " + data(inicio);
  return data(inicio) + " a " + data(fim);
}

const char *nome_do_tipo(const std::string &tipo) {
  if (tipo == "S") return "sintética";
  if (tipo == "A") return "analítica";
  if (tipo == "R") return "rótulo";
  if (tipo == "E") return "editável";
  if (tipo == "CA") return "calculada, alterável";
  if (tipo == "CNA") return "calculada, não alterável";
  // For an unlisted type the caller shows the bare code, without an explanation in brackets.
  return nullptr;
}

// How the detail names the other columns; null for those shown apart.
const char *rotulo_da_coluna(const std::string &coluna) {
  struct Rotulo {
    const char *coluna, *rotulo;
  };
  static constexpr Rotulo rotulos[] = {
      {"FORMATO", "Formato"},
      {"TIPO_LANC", "Tipo de lançamento"},
      {"RELAC", "Indicador de relação"},
      {"CONTA_SUPERIOR", "Conta superior"},
      {"NIVEL", "Nível"},
      {"NATUREZA", "Natureza"},
      {"ORDEM", "Ordem"},
      {"TRIBUTO", "Tributo"},
      {"RELACIONAMENTO", "Relacionamento"},
      {"COD_QUALIF", "Qualificação da PJ"},
  };
  for (const auto &rotulo : rotulos)
    if (coluna == rotulo.coluna) return rotulo.rotulo;
  // Null makes mostra_codigo pass over the column in its loop; it prints code, type, description,
  // dates, formula and guidance by themselves.
  return nullptr;
}

struct Tabela {
  // Borrowed pointers: the strings behind them must outlive the Tabela. mostra_tabela keeps both
  // as locals until it returns.
  const char *leiaute, *nome;
  std::string valor(int32_t linha, const char *coluna) const {
    return texto(Tabela_Dinamica_Valor(leiaute, nome, linha, coluna));
  }
  // The rows of a code, in the table's order.
  std::vector<int32_t> linhas_do_codigo(const std::string &codigo) const {
    // More than one row can match, and all are kept. The comparison is exact, so the case of a
    // code matters, unlike that of a table name.
    std::vector<int32_t> linhas;
    for (int32_t i = 0; i < Tabela_Dinamica_Quantidade_Linhas(leiaute, nome); ++i)
      if (valor(i, "CODIGO") == codigo) linhas.push_back(i);
    return linhas;
  }
};

void lista_tabelas(const std::string &leiaute, Saidas &saidas) {
  const char *l = leiaute.c_str();
  const int32_t quantidade = Tabela_Dinamica_Quantidade(l);
  auto &saida = saidas.saida;
  saida << "Tabelas dinâmicas do leiaute " << leiaute << ": " << quantidade << '\n'
        << "tabela        linhas  descrição\n";
  for (int32_t i = 0; i < quantidade; ++i) {
    const char *nome = Tabela_Dinamica_Nome(l, i);
    const auto linhas = std::to_string(Tabela_Dinamica_Quantidade_Linhas(l, nome));
    // Right-aligns the count in five places: "123" gets two spaces. The size test stops the
    // unsigned subtraction from wrapping to a huge value when there are more than five digits.
    saida << a_esquerda(nome, 13) << std::string(linhas.size() < 5 ? 5 - linhas.size() : 0, ' ')
          << linhas << "  " << texto(Tabela_Dinamica_Descricao(l, nome)) << '\n';
  }
  std::string origem = texto(Tabela_Dinamica_Origem(l));
  std::replace(origem.begin(), origem.end(), '\n', ' ');
  // If only spaces are left, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // text is erased, as intended for a blank one.
  origem.erase(origem.find_last_not_of(' ') + 1);
  saida << "Da planilha da Receita (" << origem << ").\n"
        << "fiscarel tabela --leiaute " << leiaute << " NOME [CODIGO]\n";
}

// One code per line: code, type, description; the period in force when it
// ends, or starts after the table.
void lista_codigos(const Tabela &tabela, Saidas &saidas) {
  const int32_t quantidade = Tabela_Dinamica_Quantidade_Linhas(tabela.leiaute, tabela.nome);
  // A first pass over the rows finds the widest code and type, so that the second can pad each
  // line to the same columns.
  std::size_t coluna_codigo = 0, coluna_tipo = 0;
  for (int32_t i = 0; i < quantidade; ++i) {
    coluna_codigo = std::max(coluna_codigo, largura(tabela.valor(i, "CODIGO")));
    coluna_tipo = std::max(coluna_tipo, largura(tabela.valor(i, "TIPO")));
  }
  for (int32_t i = 0; i < quantidade; ++i) {
    std::string linha = a_esquerda(tabela.valor(i, "CODIGO"), coluna_codigo) + "  ";
    // A width of 0 means that no row has a type, and the column is dropped instead of leaving a
    // gap.
    if (coluna_tipo > 0) linha += a_esquerda(tabela.valor(i, "TIPO"), coluna_tipo) + "  ";
    std::string descricao = tabela.valor(i, "DESCRICAO");
    // Tables that leave DESCRICAO empty may carry the text in NOME_CONTA; mostra_codigo falls back
    // in the same way.
    if (descricao.empty()) descricao = tabela.valor(i, "NOME_CONTA");
    linha += descricao;
    const auto fim = tabela.valor(i, "DT_FIM");
    if (!fim.empty()) linha += " (" + vigencia(tabela.valor(i, "DT_INI"), fim) + ")";
    // The padding leaves trailing spaces when the description is empty; they are cut here.
    linha.erase(linha.find_last_not_of(' ') + 1);
    saidas.saida << linha << '\n';
  }
}

// Every column of the code's rows, the long ones last.
void mostra_codigo(const Tabela &tabela, const std::vector<int32_t> &linhas, Saidas &saidas) {
  auto &saida = saidas.saida;
  const int32_t colunas = Tabela_Dinamica_Quantidade_Colunas(tabela.leiaute, tabela.nome);
  for (std::size_t n = 0; n < linhas.size(); ++n) {
    const int32_t linha = linhas[n];
    // A blank line separates the rows of a code that occurs more than once.
    if (n > 0) saida << '\n';
    std::string descricao = tabela.valor(linha, "DESCRICAO");
    if (descricao.empty()) descricao = tabela.valor(linha, "NOME_CONTA");
    saida << tabela.nome << ' ' << tabela.valor(linha, "CODIGO") << ": " << descricao << '\n';
    const auto tipo = tabela.valor(linha, "TIPO");
    if (!tipo.empty()) {
      const char *nome = nome_do_tipo(tipo);
      saida << "Tipo: " << tipo << (nome != nullptr ? std::string(" (") + nome + ")" : "") << '\n';
    }
    const auto vigente = vigencia(tabela.valor(linha, "DT_INI"), tabela.valor(linha, "DT_FIM"));
    if (!vigente.empty()) saida << "Vigência: " << vigente << '\n';
    for (int32_t c = 0; c < colunas; ++c) {
      // Columns come out in the table's own order; the label lookup decides which are printed
      // here, and empty values are left out.
      const std::string coluna = Tabela_Dinamica_Nome_Coluna(tabela.leiaute, tabela.nome, c);
      const char *rotulo = rotulo_da_coluna(coluna);
      const auto valor = tabela.valor(linha, coluna.c_str());
      if (rotulo != nullptr && !valor.empty()) saida << rotulo << ": " << valor << '\n';
    }
    const auto formula = tabela.valor(linha, "FORMULA");
    // The same column is headed as a list of values when the row's format is "LD", and as a
    // formula otherwise.
    if (!formula.empty())
      saida << (tabela.valor(linha, "FORMATO") == "LD" ? "Valores:\n" : "Fórmula:\n") << formula
            << '\n';
    const auto orientacoes = tabela.valor(linha, "ORIENTACOES");
    if (!orientacoes.empty()) saida << "Orientações:\n" << orientacoes << '\n';
  }
}

} // namespace

int mostra_tabela(const std::string &leiaute_pedido, const std::string &nome,
                  const std::string &codigo, Saidas &saidas, Relato &relato) {
  // An empty request selects the default layout. The local string must stay unchanged from here
  // on, because `l` points into it.
  const std::string leiaute = leiaute_pedido.empty() ? leiaute_padrao() : leiaute_pedido;
  const char *l = leiaute.c_str();
  // A layout the tool does not know is not one without tables.
  const bool conhecido = leiaute_do_catalogo(leiaute) ||
                         std::find(std::begin(leiautes_classicos), std::end(leiautes_classicos),
                                   leiaute) != std::end(leiautes_classicos);
  if (!conhecido) {
    relato.escreve("fiscarel: leiaute desconhecido: \"" + leiaute +
                   "\"; leiautes suportados: " + nomes_dos_leiautes());
    return 2;
  }
  if (Tabela_Dinamica_Quantidade(l) < 0) {
    relato.escreve("fiscarel: o leiaute \"" + leiaute_pedido +
                   "\" não tem tabelas dinâmicas; leiautes com tabelas: " + leiautes_com_tabelas());
    return 2;
  }
  if (nome.empty()) {
    lista_tabelas(leiaute, saidas);
    return 0;
  }
  // Lets the user type the table name in lower case; the message below still quotes it as typed.
  const std::string nome_tabela = maiusculas(nome);
  // Negative means that the layout has no such table; a table with 0 rows passes and gives an
  // empty list.
  if (Tabela_Dinamica_Quantidade_Linhas(l, nome_tabela.c_str()) < 0) {
    relato.escreve("fiscarel: o leiaute " + leiaute + " não tem a tabela \"" + nome +
                   "\"; veja \"fiscarel tabela --leiaute " + leiaute + "\"");
    return 2;
  }
  const Tabela tabela{l, nome_tabela.c_str()};
  if (codigo.empty()) {
    lista_codigos(tabela, saidas);
    return 0;
  }
  const auto linhas = tabela.linhas_do_codigo(codigo);
  // An unknown code is refused with status 2, so mostra_codigo gets at least one row.
  if (linhas.empty()) {
    relato.escreve("fiscarel: a tabela " + nome_tabela + " do leiaute " + leiaute +
                   " não tem o código \"" + codigo + "\"");
    return 2;
  }
  mostra_codigo(tabela, linhas, saidas);
  return 0;
}

} // namespace ferramenta
