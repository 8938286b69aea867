// The outcome of `gerar`, its summary for the user and its exit status.
#pragma once

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace ferramenta {

inline constexpr std::size_t motivos_no_resumo = 5;

// Every input line read ends in exactly one of aceitas, recusadas,
// nao_gravadas, ignoradas and substituidas; com_observacoes counts accepted
// lines with observations.
struct Resumo {
  std::string leiaute; // of a catalogue run; empty in a classic run
  long lidas = 0;
  long aceitas = 0;
  long com_observacoes = 0;
  long recusadas = 0;         // by the library (erro.txt says why)
  long nao_gravadas = 0;      // valid or not, lost because SPEDECF.txt could not be written
  long ignoradas = 0;         // by the tool, before reaching the library
  long substituidas = 0;      // input 9900, 9990 and 9999 lines: block 9 is recomputed
  long totais_corrigidos = 0; // block closers whose count differed from the computed one
  long erros_estrutura = 0;   // of a catalogue run, on accepted lines: a required register missing
  std::vector<long> linhas_estrutura;         // the first input lines that drew them
  std::vector<std::string> primeiros_motivos; // "linha N: why", of the first skipped lines
  bool bloco_9_completo = true;               // every block 9 line the tool asked for was written
  bool bloco_9_com_observacoes = false;
  // An output could not be written: the run stopped at that input line (0
  // when it happened after the last one), and these outputs are incomplete.
  long interrompida_na_linha = 0;
  std::set<std::string> saidas_com_falha;
  std::filesystem::path sped, erro, log;
};

void imprime_resumo(const Resumo &resumo, std::ostream &saida);

// 0 when every line was accepted (and, in a catalogue run, every block total
// was right and no required register was missing); 1 when some line was
// refused or skipped (or a catalogue total or structure was wrong); 2 when an
// output could not be written.
int codigo_de_saida(const Resumo &resumo);

} // namespace ferramenta
