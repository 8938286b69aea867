// What every benchmark of the program shares: a temporary output folder, the
// reference tables and the line the floor writes.
#pragma once

#include <string>

namespace medicoes {

struct Ambiente {
  // Temporary folders at the same depth, so that every open walks a path as
  // long as the floor's: the run of the calls and the floor's file, and the
  // output of `gerar`.
  std::string saida;
  std::string saida_geracao;
  std::string tabelas; // cfop.res, municipio.res, ncm.res and pais.res
  std::string ferramenta;
  std::string piso_fisico; // the program of piso_fisico.c
  std::string programa;    // this program, which runs some measurements again as a child
  long linhas_geracao = 1000000;
};

extern Ambiente ambiente;

// The accepted K155 line, exactly as the library writes it.
inline constexpr char linha_k155[] = "|K155|1.01.01.01|CC1|1000,00|D|500,00|200,00|1300,00|D|\r\n";

void Registra_Chamadas();
void Registra_Geracao_Grande();
// The whole returns the measurements read, copied to `pasta` (for callgrind);
// false when one could not be prepared.
bool Prepara_Entradas(const std::string &pasta);
void Registra_Validacao_Grande();
// The child of the validation measurement: argv holds --filho-validacao=LEIAUTE.
int Validacao_No_Filho(int argc, char **argv);

} // namespace medicoes
