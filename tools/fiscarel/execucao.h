// `gerar` and `conferir`: read a return, run the library over its records and
// report every finding in the formats asked for.
#pragma once

#include <string>

#include "relato.h"
#include "saidas.h"

namespace ferramenta {

struct Opcoes_Execucao {
  std::string entrada;           // a file, or "-" for standard input
  std::string saida;             // gerar: the folder of the outputs; conferir: empty
  std::string tabelas;           // the folder of the reference tables
  bool manter_totais = false;    // classic: the block closers' counts go unchanged
  bool linha_a_linha = false;    // gerar: each line written as it is accepted, not in batches
  bool calcular = false;         // gerar: the calculated lines of the dynamic tables written too
  std::string formato = "texto"; // texto, json or html: the report on standard output
  std::string relatorio;         // an HTML page of the report, besides
  long maximo = 1000;            // findings listed; all are counted
};

// gerar: writes SPEDECF.txt, erro.txt and log.txt and prints the summary.
// conferir (no output folder): checks the return as it stands and writes
// nothing but the report. 0 no error, 1 errors, 2 could not run.
int executa_entrada(const Opcoes_Execucao &opcoes, Saidas &saidas, Relato &relato);

} // namespace ferramenta
