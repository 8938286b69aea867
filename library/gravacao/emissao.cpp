/*
 * Turns the outcome of a call into text for SPEDECF.txt and erro.txt. An accepted line goes
 * through Emite_Linha, a rejected call through Grava_Erros; both build their block from the shared
 * work lists and then empty them, so the lists must be filled before either is called. Gravacao
 * decides whether the text is written now, batched or dropped.
 */
#include "gravacao/emissao.h"

#include <string>

#include "base/arquivos.h"
#include "base/execucao.h"
#include "base/rastro.h"
#include "gravacao/gravacao.h"
#include "texto1252.h"

namespace fiscarel::gravacao {

using namespace literais;

namespace {

void anexa_secao(std::string &bloco, const char *titulo, const std::vector<std::string> &linhas) {
  bloco += fim_de_linha;
  bloco += titulo;
  bloco += fim_de_linha;
  for (const auto &linha : linhas) {
    bloco += "\t  ";
    bloco += linha;
    bloco += fim_de_linha;
  }
}

// The errors and observations that exist, then the block goes to erro.txt.
void conclui_bloco(std::string &bloco, const std::vector<std::string> &erros,
                   const std::vector<std::string> &observacoes) {
  if (!erros.empty()) anexa_secao(bloco, "\tErro(s) do Registro:", erros);
  if (!observacoes.empty()) anexa_secao(bloco, "\tObservação do Registro:"_cp, observacoes);
  Grava_Erro(bloco);
}

// Empty line, trace, then the errors and observations that exist.
void escreve_bloco_diagnostico() {
  std::string bloco(fim_de_linha);
  Lista_Campos.Escreve(bloco);
  conclui_bloco(bloco, Lista_Erros, Lista_Obs);
}

} // namespace

bool Grava_Linha(std::string_view linha) {
  static std::string texto; // kept: an accepted line allocates nothing once it has grown
  texto.assign(linha);
  texto += fim_de_linha;
  return Emite_Linha(texto);
}

bool Emite_Linha(std::string_view linha) {
  if (!Verifica_Inicio()) return false;
  const bool escrita = Grava_SPED(linha);
  // Does not depend on the line having been written: the observations are reported even when
  // Grava_SPED failed.
  if (!Lista_Obs.empty()) escreve_bloco_diagnostico();
  // Must follow the block, which reads these lists; left filled, they would reappear in the next
  // call's block.
  Limpa_Listas();
  return escrita;
}

void Grava_Bloco_Registro(std::string_view codigo, const std::vector<std::string> &erros,
                          const std::vector<std::string> &observacoes) {
  // The heading stands where the trace would be, and the lists come from the parameters, so
  // Limpa_Listas is not called here.
  std::string bloco(fim_de_linha);
  bloco += " REGISTRO ";
  bloco += codigo;
  bloco += fim_de_linha;
  conclui_bloco(bloco, erros, observacoes);
}

void Grava_Erros() {
  if (!Verifica_Inicio()) return;
  if (!Lista_Erros.empty() || !Lista_Obs.empty()) escreve_bloco_diagnostico();
  Limpa_Listas();
}

} // namespace fiscarel::gravacao
