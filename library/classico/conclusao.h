// Emission of accepted lines and of diagnostics blocks.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "achados/achados.h"
#include "gravacao/gravacao.h"
#include "base/rastro.h"

namespace fiscarel {

// Appends the line and CR LF to SPEDECF.txt and, when there are
// observations, their block to erro.txt; empties the work lists. False when
// the line could not be written (the caller then counts the call as rejected).
bool Grava_Linha(std::string_view linha);
// The same for a line that already ends in CR LF.
bool Emite_Linha(std::string_view linha);

// Writes the pending diagnostics block to erro.txt and empties the lists.
void Grava_Erros();

// Writes a diagnostics block about a register already written (no trace):
// the heading, then these errors and observations. The work lists of the
// call in progress are left alone.
void Grava_Bloco_Registro(std::string_view codigo, const std::vector<std::string> &erros,
                          const std::vector<std::string> &observacoes);

// The counters of one classic register in the run.
struct Contadores {
  int32_t &ok;
  int32_t &erros;
  int32_t &obs;
  std::string_view codigo;
};

// The findings of a classic writer's call: its errors and observations as
// erro.txt gets them, about the record of `linha`.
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
  if (!Lista_Erros.empty() || !Lista_Obs.empty())
    Registra_Achados_Classicos(contadores.codigo, linha);
  if (!Lista_Obs.empty()) ++contadores.obs;
  if (!Lista_Erros.empty()) {
    Grava_Erros();
    ++contadores.erros;
    return -1;
  }
  const int32_t antes = contadores.ok; // the 9900 lines count themselves as they go
  if (!escreve()) {
    Registro_Nao_Gravado(contadores.erros);
    return -1;
  }
  contadores.ok += linhas;
  return Confirma_Registro(contadores.ok, contadores.erros, contadores.ok - antes) ? 0 : -1;
}

// The same for one text that already ends in CR LF (it may hold `linhas` lines).
inline int32_t Conclui_Chamada(Contadores contadores, std::string_view linha, int32_t linhas = 1) {
  return Conclui_Chamada(
      contadores, [linha] { return Emite_Linha(linha); }, linhas);
}

} // namespace fiscarel
