// The rules of the Parte A entries (library/validacao/parte_a.cpp).
#include "validacao/apoio_validacao.h"

using namespace teste;

namespace {

// A Parte A entry equal to its detail, debits and credits signed by the
// kind of entry and account; an accounting account's value not found among
// its balances detailed by M312 or M362.
TEST_F(Regras, ParteA) {
  confere({
      {"M300 diferente da soma dos M310",
       real,
       [](auto &d) { d.Campo("M300", "VALOR", "12000,01"); },
       {"44 REGRA_VALOR_DETALHADO M300 aviso"}},
      {"M350 diferente da soma dos M360",
       real,
       [](auto &d) { d.Campo("M350", "VALOR", "11999,99"); },
       {"47 REGRA_VALOR_DETALHADO_CSLL M350 aviso"}},
      {"adição de crédito numa conta de resultado",
       real,
       [](auto &d) { d.Campo("M310", "IND_VL_CTA", "C"); },
       {"44 REGRA_VALOR_DETALHADO M300 aviso", "45 REGRA_INDICADOR_CONTABIL_DIFERENTE M310 aviso"}},
      {"exclusão de crédito numa conta de resultado",
       real,
       [](auto &d) { d.Campo("M310", "IND_VL_CTA", "C").Campo("M300", "TIPO_LANCAMENTO", "E"); },
       {"45 REGRA_INDICADOR_CONTABIL_DIFERENTE M310 aviso"}},
      {"M310 sem M312 e fora dos saldos da conta",
       real,
       [](auto &d) { d.Sem("M312"); },
       {"45 REGRA_REGISTRO_M312_OBRIGATORIO M310 aviso"}},
      {"M310 sem M312 com o saldo da conta",
       real,
       [](auto &d) {
         d.Sem("M312").Campo("M310", "VL_CTA", "350000,00").Campo("M300", "VALOR", "350000,00");
       },
       {}},
      {"M310 sem M312 numa instituição financeira",
       real,
       [](auto &d) { d.Sem("M312").Campo("0010", "COD_QUALIF_PJ", "02"); },
       {}},
      {"M360 sem M362",
       real,
       [](auto &d) { d.Sem("M362"); },
       {"48 REGRA_REGISTRO_M362_OBRIGATORIO M360 aviso"}},
  });
}

} // namespace
