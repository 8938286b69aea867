// `gerar`: drives a run of the library with the lines of a text file.
#pragma once

#include <string>

#include "relato.h"
#include "saidas.h"

namespace ferramenta {

struct Opcoes_Geracao {
  std::string entrada, saida, tabelas;
  bool manter_totais = false; // pass the block closers' counts through unchanged
  bool linha_a_linha = false; // each line written on its own, not in batches
};

// Writes SPEDECF.txt, erro.txt and log.txt in the output folder and prints
// the summary. Answers the exit status: 0 every line accepted, 1 some line
// rejected or skipped, 2 the run could not start.
int gera(const Opcoes_Geracao &opcoes, Saidas &saidas, Relato &relato);

} // namespace ferramenta
