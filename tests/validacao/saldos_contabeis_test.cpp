// The rules of the accounting balances (library/validacao/saldos_contabeis.cpp).
#include "validacao/apoio_validacao.h"

using namespace teste;

namespace {

// Each period's K155 in balance, carried from the period before and
// covering what Parte A takes from it, in exact cents: a cent off is a
// finding, none at the boundary.
TEST_F(Regras, SaldosContabeis) {
  confere({
      {"débitos diferentes dos créditos: aviso sem R",
       real,
       [](auto &d) { d.Campo("K155", "VL_DEB", "500000,01"); },
       {"25 REGRA_VALIDACAO_DEB_DIF_CRED K030 aviso", "26 REGRA_VALIDACAO_SALDO_FINAL K155 erro",
        "34 REGRA_COMPARA_CONT_REF_DEB L100 erro"}},
      {"débitos diferentes dos créditos: erro com R",
       real,
       [](auto &d) {
         // The same cent as in the case above: with R in FORMA_TRIB_PER only the K030 finding
         // turns from aviso into erro.
         d.Campo("K155", "VL_DEB", "500000,01").Campo("0010", "FORMA_TRIB_PER", "RRRR");
       },
       {"25 REGRA_VALIDACAO_DEB_DIF_CRED K030 erro", "26 REGRA_VALIDACAO_SALDO_FINAL K155 erro",
        "34 REGRA_COMPARA_CONT_REF_DEB L100 erro"}},
      {"saldos iniciais que não zeram",
       real,
       [](auto &d) { d.Campo("K155", "IND_VL_SLD_INI", "C"); },
       {"25 REGRA_VALIDACAO_SOMA_SALDO_INICIAL K030 aviso",
        "26 REGRA_VALIDACAO_SALDO_FINAL K155 erro"}},
      {"saldos finais um centavo fora",
       real,
       [](auto &d) { d.Campo("K155", "VL_SLD_FIN", "250000,01"); },
       {"25 REGRA_VALIDACAO_SOMA_SALDO_FINAL K030 aviso",
        "26 REGRA_VALIDACAO_SALDO_FINAL K155 erro"}},
      {"saldos levados de um trimestre ao outro", real, trimestres, {}},
      {"dois saldos iniciais que não são os finais de antes",
       real,
       [&](auto &d) {
         trimestres_sem_batimento(d);
         d.Campo("K155", "VL_SLD_INI", "150000,01", 5).Campo("K155", "VL_SLD_FIN", "150000,01", 5);
       },
       {"32 REGRA_BATIMENTO_K155 K155 erro", "34 REGRA_BATIMENTO_K155 K155 erro"}},
      {"parte A que leva mais que o saldo da conta",
       real,
       [](auto &d) {
         // M300 takes the same amount as its M310, or the sum of details would be a finding too.
         d.Campo("M310", "COD_CTA", "2.04")
             .Campo("M310", "VL_CTA", "150000,01")
             .Campo("M310", "IND_VL_CTA", "C")
             .Campo("M300", "VALOR", "150000,01");
       },
       {"28 REGRA_SALDO_CONTABIL_MENOR K155 erro"}},
      {"parte A que leva o saldo todo",
       real,
       [](auto &d) {
         // Exactly 150000,00 is accepted: only the extra cent above breaks the rule.
         d.Campo("M310", "COD_CTA", "2.04")
             .Campo("M310", "VL_CTA", "150000,00")
             .Campo("M310", "IND_VL_CTA", "C")
             .Campo("M300", "VALOR", "150000,00");
       },
       {}},
  });
}

} // namespace
