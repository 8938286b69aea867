/*
 * Works out which layout an input return asks for and answers what the library offers for each
 * catalogue layout. leiaute_da_linha cuts the code out of the opening line and looks it up in the
 * library's list, then in the classic one; the remaining functions turn library counts into yes or
 * no, or join codes into text for messages. No state is kept between calls, so they can run in any
 * order.
 */
#include "leiaute_entrada.h"

#include <algorithm>

#include "fiscarel.h"

namespace ferramenta {

namespace {

// Only spaces are dropped, tabs stay. Text made of spaces alone gives an empty string.
std::string sem_brancos(const std::string &texto) {
  const auto inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

bool consta(const auto &lista, const std::string &codigo) {
  return std::find(std::begin(lista), std::end(lista), codigo) != std::end(lista);
}

} // namespace

std::vector<std::string> leiautes_do_catalogo() {
  std::vector<std::string> codigos;
  for (int32_t i = 0; i < Info_Quantidade_Leiautes(); ++i)
    codigos.emplace_back(Info_Codigo_Leiaute(i));
  return codigos;
}

std::string nomes_do_catalogo() {
  std::string nomes;
  for (const auto &codigo : leiautes_do_catalogo())
    nomes += (nomes.empty() ? "" : ", ") + codigo;
  return nomes;
}

std::string nomes_dos_leiautes() {
  return nomes_do_catalogo() + " e os clássicos " + leiautes_classicos[0] + " a " +
         std::end(leiautes_classicos)[-1];
}

bool tem_regras_de_validacao(const std::string &codigo) {
  return Leiaute_Quantidade_Regras_Validacao(codigo.c_str()) > 0;
}

bool tem_tabelas_dinamicas(const std::string &codigo) {
  return Tabela_Dinamica_Quantidade(codigo.c_str()) > 0;
}

namespace {

std::string nomes_de(bool (*tem)(const std::string &), bool (*tambem)(const std::string &)) {
  std::vector<std::string> codigos;
  for (const auto &codigo : leiautes_do_catalogo())
    if (tem(codigo) && tambem(codigo)) codigos.push_back(codigo);
  std::string nomes;
  // The last separator is " e ": three codes a, b, c read "a, b e c", two read "a e b".
  for (std::size_t i = 0; i < codigos.size(); ++i)
    nomes += (i == 0 ? "" : i + 1 == codigos.size() ? " e " : ", ") + codigos[i];
  return nomes;
}

bool sempre(const std::string &) { return true; }

} // namespace

std::string nomes_com_validacao() { return nomes_de(tem_regras_de_validacao, sempre); }

std::string nomes_com_validacao_e_tabelas() {
  return nomes_de(tem_regras_de_validacao, tem_tabelas_dinamicas);
}

Leiaute_Entrada leiaute_da_linha(const std::string &primeira) {
  Leiaute_Entrada leiaute;
  if (!primeira.starts_with("|0000|")) return leiaute;
  // With no "|" after the field that follows 0000, npos + 1 wraps to 0 and the type stays
  // Sem_0000. In "|0000|LECF|0012|" the search stops at 10, so inicio is 11, fim 15 and the code
  // "0012".
  const auto inicio = primeira.find('|', 6) + 1;
  if (inicio == 0) return leiaute;
  const auto fim = primeira.find('|', inicio);
  leiaute.codigo =
      sem_brancos(primeira.substr(inicio, fim == std::string::npos ? fim : fim - inicio));
  // An empty code ends as Nao_Suportado, not Sem_0000.
  if (consta(leiautes_do_catalogo(), leiaute.codigo))
    leiaute.tipo = Leiaute_Entrada::Tipo::Catalogo;
  else if (consta(leiautes_classicos, leiaute.codigo))
    leiaute.tipo = Leiaute_Entrada::Tipo::Classico;
  else
    leiaute.tipo = Leiaute_Entrada::Tipo::Nao_Suportado;
  return leiaute;
}

} // namespace ferramenta
