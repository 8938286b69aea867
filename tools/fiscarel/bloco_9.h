// Block 9 of a return against the one the library writes: the 9900 count of
// each register, the 9990 and the 9999.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gerador.h"

namespace ferramenta {

// The 9900, 9990 and 9999 lines the library writes after these records
// (register -> records written, 9001 and 9100 included).
std::vector<Linha_Calculada> bloco_9_esperado(const std::map<std::string, long> &gravados);

struct Diferenca_Bloco_9 {
  long linha = 0; // of the input's line; 0 for a line the input lacks
  std::string registro;
  int numero_campo = 0;
  std::string valor, mensagem;
};

// One difference per line that the input has wrong, repeated, lacks or has
// in excess; none when the input's lines are the computed ones.
std::vector<Diferenca_Bloco_9> diferencas_do_bloco_9(const std::vector<Linha_Calculada> &da_entrada,
                                                     const std::vector<Linha_Calculada> &calculado);

} // namespace ferramenta
