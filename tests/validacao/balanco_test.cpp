// The balance sheet's rules (library/validacao/balanco.cpp).
#include "validacao/apoio_validacao.h"

using namespace teste;

namespace {

// Assets equal liabilities and equity in exact cents, at the start and at
// the end of the periods the rule names: a cent off is a finding, none at
// the boundary, none in the other periods.
TEST_F(Regras, Balanco) {
  const std::string p100 =
      "|P100|1.01.01.01.01|CAIXA|A|5|01|1.01.01.01|100,00|D|0,00|0,00|100,00|D|";
  confere({
      {"ativo final um centavo acima do passivo",
       real,
       [](auto &d) { d.Campo("L100", "VAL_CTA_REF_FIN", "250000,01"); },
       {"33 REGRA_BALANCO_SALDO_FINAL L030 erro", "34 REGRA_VALIDACAO_SALDO_FINAL_BAL L100 erro"}},
      {"ativo inicial com o indicador trocado",
       real,
       [](auto &d) { d.Campo("L100", "IND_VAL_CTA_REF_INI", "C"); },
       {"33 REGRA_BALANCO_SALDO_INICIAL L030 erro",
        "34 REGRA_VALIDACAO_SALDO_FINAL_BAL L100 erro"}},
      {"balanço de um trimestre do meio: não conferido",
       real,
       [](auto &d) {
         d.Campo("L030", "PER_APUR", "T02").Campo("L100", "VAL_CTA_REF_FIN", "250000,01");
       },
       // The periods say it too: a quarter in an annual assessment.
       {"33 PERIODO_NAO_PREVISTO L030 aviso", "33 PERIODO_ESPERADO L030 aviso",
        "34 REGRA_VALIDACAO_SALDO_FINAL_BAL L100 erro"}},
      {"P100 do primeiro trimestre: saldos iniciais",
       presumido,
       [&](auto &d) { d.Mais("P030", {p100}, 0); },
       {"10 REGRA_BALANCO_SALDO_INICIAL P030 erro"}},
      {"P100 do último trimestre: saldos finais",
       presumido,
       [&](auto &d) { d.Mais("P030", {p100}, 3); },
       {"25 REGRA_BALANCO_SALDO_FINAL P030 erro"}},
  });
}

} // namespace
