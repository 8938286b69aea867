// `conferir`: checks a return as it stands. The library runs in a private
// temporary folder; only the report is written (on standard output).
#pragma once

#include <string>

#include "relato.h"
#include "saidas.h"

namespace ferramenta {

struct Opcoes_Conferencia {
  std::string entrada, tabelas;
};

// Reports every record the library rejects (with its diagnostics), every line
// the tool cannot read as a record, every block total that differs from the
// computed one and the input's 9900, 9990 and 9999 against the computed
// block 9. Answers 0 clean, 1 problems, 2 the check could not run.
int confere(const Opcoes_Conferencia &opcoes, Saidas &saidas, Relato &relato);

} // namespace ferramenta
