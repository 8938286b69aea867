// How the outputs of a run reach their files, as the caller chose before the
// run: line by line, in batches, or not at all.
//
// Line by line, every text is appended on its own (open, write, close), all
// of it or nothing: a writer that answered 0 has its line in the file.
// In batches, SPEDECF.txt and erro.txt gather in memory and are appended in
// large writes, each all or nothing, when a call ends with 64 KiB or more
// waiting and at Finaliza_SPED; the files are never read in between. A
// batch that cannot be written is taken back whole, and every writer call
// whose lines it held counts as not written (its accepted lines become one
// error, as a failed write does line by line). A process that ends without
// Finaliza_SPED loses what waits in memory.
// With no writing, nothing is created, removed or written; calls answer as
// in the other modes.
#pragma once

#include <cstdint>
#include <string_view>

namespace fiscarel::gravacao {

enum class Modo_Gravacao : int32_t { Linha = 0, Lote = 1, Nenhuma = 2 };

// The mode of the runs that start from now on (estado.cpp refuses a change
// while a run is open).
void Define_Modo_Gravacao(Modo_Gravacao modo);
Modo_Gravacao Modo_Gravacao_Atual();

// What a batch waits for before it is written at the end of a call.
inline constexpr std::size_t tamanho_lote = std::size_t{64} << 10;

// Appends text that already ends in CR LF to SPEDECF.txt: now, or to the
// batch. False when it could not be written (a message says so) or, batched,
// when the file was left damaged by an earlier write and takes nothing more.
bool Grava_SPED(std::string_view texto);

// After a writer call gave Grava_SPED its text and raised `ok` by the
// `linhas` it wrote. Batched, the call is remembered with its counters and a
// full batch is written: false when that write failed, the call itself among
// those taken back. Line by line, true.
bool Confirma_Registro(int32_t &ok, int32_t &erros, int32_t linhas);
// A writer call whose text could not be written: one more error.
void Registro_Nao_Gravado(int32_t &erros);
// After a text given without a writer call (Trata_SPED): a full batch is
// written.
void Confirma_Texto();

// Appends a diagnostics block (or the notes of the start) to erro.txt; a
// batch is written as soon as it is full. False, with a message, when a
// write failed.
bool Grava_Erro(std::string_view bloco);
// Writes log.txt's text (once, at the end of the run).
bool Grava_Log(std::string_view texto);

// At Finaliza_SPED, before log.txt: the batches still in memory are written.
void Conclui_Lotes();
// A run starts: empty batches, counts at zero.
void Prepara_Gravacao();

// Whether a write of the run failed (of any output, with its message).
bool Houve_Falha();

// Writer calls of the run whose lines could not be written, and the
// diagnostics blocks the run produced (written, waiting or dropped).
int32_t Registros_Nao_Gravados();
int32_t Blocos_Diagnostico();

} // namespace fiscarel::gravacao
