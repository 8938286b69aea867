// The evaluator's cases of tests/fixtures/dinamica/casos_formulas.tsv, each
// formula compiled at build time by tools/gera_tabelas_dinamicas.py
// --casos, as the tables' own formulas are.
#pragma once

#include <cstdint>
#include <span>

namespace teste {

struct Caso_Formula {
  int linha;           // in the .tsv
  const char *formula; // as written there, Windows-1252
  const uint8_t *programa;
  const char *periodo;  // where it runs
  const char *esperado; // the value in the file's form, or "erro: " and part of the message
};

std::span<const Caso_Formula> Casos_Formulas();

} // namespace teste
