/*
 * Holds the findings of the call in progress and the counts of the whole run, as state shared by
 * the process. Inicia_Geracao resets both; Inicia_Chamada empties only the list, so Total and
 * Validacao_Por_Regra go on growing from call to call while Da_Chamada shows the latest one.
 */
#include "achados/achados.h"

#include <algorithm>

namespace fiscarel::achados {

namespace {

std::vector<Achado> lista;
// Only the first `usados` entries of `lista` are findings; the rest are leftovers of earlier
// calls, kept for their text buffers.
std::size_t usados = 0;
// By stage (import, validation) and severity (error, warning).
int32_t totais[2][2] = {};
int32_t registros_dados = 0;
int32_t linha_informada = 0;
std::vector<Por_Regra> por_regra;

} // namespace

void Inicia_Geracao() {
  usados = 0;
  for (auto &etapa : totais)
    for (auto &total : etapa)
      total = 0;
  registros_dados = 0;
  linha_informada = 0;
  por_regra.clear();
}

void Inicia_Chamada(int32_t linha) {
  usados = 0;
  linha_informada = linha;
}

int32_t Linha_Do_Registro() {
  ++registros_dados;
  // The count rises even when the caller gives the line: after records given as 10 and 11, a third
  // with no line gets 3.
  const int32_t linha = linha_informada > 0   ? linha_informada
                        : linha_informada < 0 ? 0
                                              : registros_dados;
  linha_informada = 0;
  return linha;
}

Achado &Adiciona(int32_t linha, std::string_view registro, std::string_view regra,
                 std::string_view mensagem, Etapa etapa, Gravidade gravidade) {
  // Growing the list may move its entries, so a reference returned earlier must not be used after
  // this.
  if (usados == lista.size()) lista.emplace_back();
  auto &achado = lista[usados++];
  achado.linha = linha;
  achado.registro.assign(registro);
  // A reused entry still holds an old finding, so what the arguments don't cover is cleared too.
  achado.campo.clear();
  achado.numero_campo = 0;
  achado.valor.clear();
  achado.regra.assign(regra);
  achado.mensagem.assign(mensagem);
  achado.etapa = etapa;
  achado.gravidade = gravidade;
  achado.causa = 0;
  // Both enums start at 1: a validation warning (2, 2) lands in totais[1][1].
  ++totais[static_cast<int>(etapa) - 1][static_cast<int>(gravidade) - 1];
  if (etapa == Etapa::Validacao) {
    auto contagem = std::find_if(por_regra.begin(), por_regra.end(),
                                 [&](const auto &c) { return c.regra == regra; });
    if (contagem == por_regra.end()) contagem = por_regra.insert(contagem, {std::string(regra)});
    ++(gravidade == Gravidade::Erro ? contagem->erros : contagem->avisos);
  }
  return achado;
}

std::span<const Achado> Da_Chamada() { return {lista.data(), usados}; }

std::span<const Por_Regra> Validacao_Por_Regra() { return por_regra; }

bool Ha_Erro_De_Importacao_Desde(std::size_t inicio) {
  for (std::size_t i = inicio; i < usados; ++i)
    if (lista[i].etapa == Etapa::Importacao && lista[i].gravidade == Gravidade::Erro) return true;
  return false;
}

int32_t Total(const Etapa *etapa, const Gravidade *gravidade) {
  int32_t soma = 0;
  for (int e = 0; e < 2; ++e)
    for (int g = 0; g < 2; ++g)
      if ((etapa == nullptr || static_cast<int>(*etapa) == e + 1) &&
          (gravidade == nullptr || static_cast<int>(*gravidade) == g + 1))
        soma += totais[e][g];
  return soma;
}

} // namespace fiscarel::achados
