// The end every classic writer's call shares: its findings, its counters,
// its line or its diagnostics block.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "achados/achados.h"
#include "base/rastro.h"
#include "classico/sentido_numerico.h"
#include "gravacao/emissao.h"
#include "gravacao/gravacao.h"

namespace fiscarel::classico {

// The counters of one classic register in the run.
struct Contadores {
  int32_t &ok;
  int32_t &erros;
  int32_t &obs;
  std::string_view codigo;
};

// The findings of a classic writer's call: its errors and observations as
// erro.txt gets them, about the record of `linha`, and, for a line it
// accepts, a warning for each number whose meaning its normalisation changed
// (sentido_numerico.h), which erro.txt and log.txt never held.
void Registra_Achados_Classicos(std::string_view codigo, int32_t linha);

// The end of every classic writer's call: the record takes its input line,
// and its errors and observations become its findings; observations raise
// `obs`; with errors the diagnostics block goes to erro.txt, `erros` rises
// and the call returns -1; otherwise `escreve` writes the accepted lines and
// `linhas` raise `ok` (0), or, when they could not be written, `erros` rises
// (-1): a line not written is not counted as written. Batched, the lines
// wait in memory with the counters they raised, and the call that fills the
// batch writes it: -1 when that write fails, its own lines among those
// taken back (gravacao.h).
template <std::invocable Escrita>
int32_t Conclui_Chamada(Contadores contadores, Escrita escreve, int32_t linhas = 1) {
  const int32_t linha = achados::Linha_Do_Registro();
  if (!Lista_Erros.empty() || !Lista_Obs.empty() || !Alteracoes_Da_Chamada().empty())
    Registra_Achados_Classicos(contadores.codigo, linha);
  if (!Lista_Obs.empty()) ++contadores.obs;
  if (!Lista_Erros.empty()) {
    gravacao::Grava_Erros();
    ++contadores.erros;
    return -1;
  }
  const int32_t antes = contadores.ok; // the 9900 lines count themselves as they go
  if (!escreve()) {
    gravacao::Registro_Nao_Gravado(contadores.erros);
    return -1;
  }
  contadores.ok += linhas;
  return gravacao::Confirma_Registro(contadores.ok, contadores.erros, contadores.ok - antes) ? 0
                                                                                             : -1;
}

// The same for one text that already ends in CR LF (it may hold `linhas` lines).
inline int32_t Conclui_Chamada(Contadores contadores, std::string_view linha, int32_t linhas = 1) {
  return Conclui_Chamada(
      contadores, [linha] { return gravacao::Emite_Linha(linha); }, linhas);
}

} // namespace fiscarel::classico
