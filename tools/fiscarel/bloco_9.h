// Block 9 of a return against the one the library computed: the 9900 count
// of each register, the 9990 and the 9999.
#pragma once

#include <string>
#include <vector>

#include "gerador.h"

namespace ferramenta {

// The 9900, 9990 and 9999 lines of a written SPEDECF.txt.
std::vector<Linha_Calculada> bloco_9_calculado(const std::string &sped);

// One message per difference ("linha 40: 9900 de C050 informa "2", calculado
// 3"); none when the input's lines are the computed ones.
std::vector<std::string> diferencas_do_bloco_9(const std::vector<Linha_Calculada> &da_entrada,
                                               const std::vector<Linha_Calculada> &calculado);

} // namespace ferramenta
