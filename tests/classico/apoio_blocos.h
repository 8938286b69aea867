// The one harness of the block tests: every writer accepts its sample and
// writes its line; a run of calls where every check fails (or, for a writer
// without checks, a field runs too long) leaves exactly the golden erro.txt
// of its block, tests/fixtures/blocos/erro_bloco_<X>.txt.
//
// Tables are written in UTF-8 and converted to Windows-1252 at the writer's
// boundary; the golden files hold the library's bytes (see the README there).
#pragma once

#include <string>
#include <vector>

#include "apoio.h"

namespace teste {

// One writer call and the line it must leave in SPEDECF.txt (both UTF-8).
struct Chamada_Bloco {
  std::string codigo;
  std::vector<std::string> campos;
  std::string linha = {}; // "|CODE|f1|...|fn|"; empty: the call is rejected (-1)
  bool observada = false; // it also leaves an observation in erro.txt
};

std::ostream &operator<<(std::ostream &saida, const Chamada_Bloco &chamada);

std::vector<std::string> em_cp(const std::vector<std::string> &utf8);

// A sample each: alone in a run it is accepted, written and counted, and
// leaves no erro.txt.
class EscritorAceitaAmostra : public Execucao,
                              public ::testing::WithParamInterface<Chamada_Bloco> {};

// The diagnostics of a block: its calls in one run.
struct Diagnosticos_Bloco {
  std::string bloco; // "C": compared with erro_bloco_C.txt
  std::vector<Chamada_Bloco> chamadas;
};

std::ostream &operator<<(std::ostream &saida, const Diagnosticos_Bloco &diagnosticos);

// One run makes every call; SPEDECF.txt, erro.txt (the golden file, byte for
// byte) and the counters must follow, line by line or batched.
class BlocoGravaDiagnosticos : public Execucao,
                               public ::testing::WithParamInterface<Diagnosticos_Bloco> {
protected:
  void confere_bloco(bool em_lote);
};

// The golden erro.txt of a block, as bytes.
std::string erro_do_bloco(const std::string &bloco);

// The field descriptions of a register (Windows-1252), as the trace of its
// first block in the golden file of its block shows them: the edge cases
// build their expected blocks from them.
std::vector<std::string> descricoes_de(std::string_view codigo);

// Names the instances by their writer code (and position) or block letter.
std::string nome_do_caso(const ::testing::TestParamInfo<Chamada_Bloco> &caso);
std::string nome_do_bloco(const ::testing::TestParamInfo<Diagnosticos_Bloco> &caso);

} // namespace teste
