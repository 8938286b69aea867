/*
 * Loads an example return as records and supplies two ready-made changes to its block K, the
 * second built on the first.
 */
#include "validacao/apoio_validacao.h"

namespace teste {

namespace {

const std::filesystem::path exemplos = FISCAREL_TABELAS "/..";

} // namespace

Declaracao Declaracao::De(const std::string &arquivo) {
  Declaracao declaracao;
  declaracao.registros_ = registros_de(le_arquivo(exemplos / arquivo));
  return declaracao;
}

void trimestres(Declaracao &d) {
  d.Campo("K030", "DT_FIN", "31032025")
      .Campo("K030", "PER_APUR", "T01")
      .Mais("K030",
            {"|K030|01042025|30062025|T02|", "|K155|1.01||250000,00|D|0,00|0,00|250000,00|D|",
             "|K155|2.03||100000,00|C|0,00|0,00|100000,00|C|",
             "|K155|2.04||150000,00|C|0,00|0,00|150000,00|C|"});
}

void trimestres_sem_batimento(Declaracao &d) {
  trimestres(d);
  // Occurrence 3, counted from 0, follows the first quarter's three K155; both balances move
  // together because the line has no movement.
  d.Campo("K155", "VL_SLD_INI", "250000,01", 3).Campo("K155", "VL_SLD_FIN", "250000,01", 3);
}

} // namespace teste
