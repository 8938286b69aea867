// The validation stage through the library's calls: small clean returns (the
// examples of each form of taxation), each case changing a field or taking
// out or adding a record, and exactly the findings the rules must give, one
// per fault. The rules of sums and balances have their cases in
// tests/validacao/, a file per concern; the harness is apoio_validacao.h.
#include <algorithm>
#include <functional>

#include "texto1252.h"
#include "validacao/apoio_validacao.h"

using namespace teste;

namespace {

// The small returns of each form of taxation and the example company pass
// every rule.
TEST_F(Regras, ExemplosLimpos) {
  // The other tests lean on this one: they change one of these returns and compare the whole list
  // of findings, so a finding already in an untouched example would show up in their lists as
  // well.
  for (const char *exemplo : {real, presumido, isenta, empresa}) {
    // The four comparisons share one line of code, so the trace tells which example failed.
    SCOPED_TRACE(exemplo);
    // Comparing with an empty list, instead of checking a count, prints the unexpected findings.
    // EXPECT lets the remaining examples run after a failure.
    EXPECT_EQ(resumos(Declaracao::De(exemplo)), std::vector<std::string>{});
  }
}

// Registers the company's parameters or a parent record require or forbid:
// one finding per register missing (line 0, or the parent's line) or present
// where it may not be, and none at the boundary.
TEST_F(Regras, ObrigacoesPorParametros) {
  // A whole monthly period. N620 and N660 come along because a monthly N030 without them gives two
  // findings of its own, as a later case shows. With them in place, only the N610 is in question.
  const auto n030_a03 = std::vector<std::string>{
      "|N030|01012025|31032025|A03|", "|N610|1|ATIVIDADES GERAIS|0,00|",
      "|N620|1|IRPJ MENSAL POR ESTIMATIVA|5000,00|", "|N660|1|CSLL MENSAL POR ESTIMATIVA|2000,00|"};
  confere({
      {"L030 ausente, com os seus filhos",
       real,
       [](auto &d) { d.Sem("L030"); },
       {"0 REGISTRO_OBRIGATORIO_CONDICIONAL L030 erro"}},
      {"L100 ausente sob o L030 anual",
       real,
       [](auto &d) { d.Sem("L100"); },
       {"33 REGISTRO_OBRIGATORIO_CONDICIONAL L030 erro"}},
      {"L200 ausente sob o L030",
       real,
       [](auto &d) { d.Sem("L200"); },
       {"33 REGISTRO_OBRIGATORIO_CONDICIONAL L030 erro"}},
      {"L200 dispensado fora da qualificação 01",
       real,
       [](auto &d) { d.Sem("L200").Campo("0010", "COD_QUALIF_PJ", "02"); },
       {}},
      {"M030 ausente: também o M300 e o M350",
       real,
       [](auto &d) { d.Sem("M030"); },
       {"0 REGISTRO_OBRIGATORIO_CONDICIONAL M030 erro",
        "0 REGISTRO_OBRIGATORIO_CONDICIONAL M300 erro",
        "0 REGISTRO_OBRIGATORIO_CONDICIONAL M350 erro"}},
      {"M300 dispensado sem R nem E em FORMA_TRIB_PER",
       real,
       [](auto &d) { d.Sem("M300").Sem("M350").Campo("0010", "FORMA_TRIB_PER", "0000"); },
       {"3 REGRA_MES_BAL_RED_INVALIDO 0010 erro"}},
      {"M310 ausente sob o M300 de IND_RELACAO 2",
       real,
       [](auto &d) { d.Sem("M310"); },
       {"44 REGISTRO_OBRIGATORIO_CONDICIONAL M300 erro"}},
      {"M305 ausente sob o M300 de IND_RELACAO 1",
       real,
       [](auto &d) { d.Campo("M300", "IND_RELACAO", "1"); },
       {"44 REGISTRO_OBRIGATORIO_CONDICIONAL M300 erro", "44 REGRA_RELACAO_INEXISTENTE M300 erro"}},
      {"N630 ausente sob o N030 anual",
       real,
       [](auto &d) { d.Sem("N630"); },
       {"52 REGISTRO_OBRIGATORIO_CONDICIONAL N030 erro"}},
      {"N610 num mês de estimativa (E)",
       real,
       [&](auto &d) { d.Mais("N030", n030_a03); },
       {"58 REGISTRO_NAO_PERMITIDO N610 erro"}},
      {"N610 num mês de balanço (B)",
       real,
       [&](auto &d) { d.Mais("N030", n030_a03).Campo("0010", "MES_BAL_RED", "EEBEEEEEEEEE"); },
       {}},
      {"N620 e N660 ausentes sob o N030 mensal",
       real,
       [](auto &d) { d.Mais("N030", {"|N030|01012025|31032025|A03|"}); },
       {"57 REGISTRO_OBRIGATORIO_CONDICIONAL N030 erro",
        "57 REGISTRO_OBRIGATORIO_CONDICIONAL N030 erro"}},
      {"Y600 ausente",
       real,
       [](auto &d) { d.Sem("Y600"); },
       {"0 REGISTRO_OBRIGATORIO_CONDICIONAL Y600 erro"}},
      {"J050 ausente, com os seus J051",
       real,
       [](auto &d) { d.Sem("J050"); },
       {"0 REGISTRO_OBRIGATORIO_CONDICIONAL J050 erro"}},
      {"V010 exigido por IND_DEREX S",
       real,
       [](auto &d) { d.Campo("0020", "IND_DEREX", "S"); },
       {"0 REGISTRO_OBRIGATORIO_CONDICIONAL V010 erro"}},
      {"V010 proibido por IND_DEREX N",
       empresa,
       [](auto &d) { d.Campo("0020", "IND_DEREX", "N"); },
       {"157 REGISTRO_NAO_PERMITIDO V010 erro"}},
      {"0021, X480 e X485 exigidos por IND_PJ_HAB S",
       real,
       [](auto &d) { d.Campo("0020", "IND_PJ_HAB", "S"); },
       {"0 REGISTRO_OBRIGATORIO_CONDICIONAL 0021 erro",
        "0 REGISTRO_OBRIGATORIO_CONDICIONAL X480 erro",
        "0 REGISTRO_OBRIGATORIO_CONDICIONAL X485 erro"}},
      {"P300 ausente no segundo trimestre",
       presumido,
       [](auto &d) { d.Sem("P300", 1); },
       {"15 REGISTRO_OBRIGATORIO_CONDICIONAL P030 erro"}},
      {"P030 ausente",
       presumido,
       [](auto &d) { d.Sem("P030"); },
       {"0 REGISTRO_OBRIGATORIO_CONDICIONAL P030 erro"}},
      {"P030 dispensado sem P em FORMA_TRIB_PER",
       presumido,
       [](auto &d) { d.Sem("P030").Campo("0010", "FORMA_TRIB_PER", "0000"); },
       {}},
      {"Y672 ausente com TIP_ESC_PRE L",
       presumido,
       [](auto &d) { d.Sem("Y672"); },
       {"0 REGISTRO_OBRIGATORIO_CONDICIONAL Y672 erro"}},
      {"escrituração contábil (C): J050, K030 e K155",
       presumido,
       [](auto &d) { d.Campo("0010", "TIP_ESC_PRE", "C"); },
       {"0 REGISTRO_OBRIGATORIO_CONDICIONAL J050 erro",
        "0 REGISTRO_OBRIGATORIO_CONDICIONAL K030 erro",
        "0 REGISTRO_OBRIGATORIO_CONDICIONAL K155 erro", "38 REGRA_NAO_PREECHER_ESC_CONT Y672 erro",
        "38 REGRA_NAO_PREECHER_ESC_CONT Y672 erro", "38 REGRA_NAO_PREECHER_ESC_CONT Y672 erro",
        "38 REGRA_NAO_PREECHER_ESC_CONT Y672 erro", "38 REGRA_NAO_PREECHER_ESC_CONT Y672 erro",
        "38 REGRA_NAO_PREECHER_ESC_CONT Y672 erro", "38 REGRA_NAO_PREECHER_ESC_CONT Y672 erro",
        "38 REGRA_NAO_PREECHER_ESC_CONT Y672 erro", "38 REGRA_NAO_PREECHER_ESC_CONT Y672 erro",
        "38 REGRA_NAO_PREECHER_ESC_CONT Y672 erro", "38 REGRA_NAO_PREECHER_ESC_CONT Y672 erro",
        "38 REGRA_NAO_PREECHER_ESC_CONT Y672 erro"}},
      {"U030 ausente",
       isenta,
       [](auto &d) { d.Sem("U030"); },
       {"0 REGISTRO_OBRIGATORIO_CONDICIONAL U030 erro"}},
      {"U180 e U182 pela apuração do IRPJ",
       isenta,
       [](auto &d) { d.Campo("0010", "FORMA_APUR_I", "A"); },
       {"0 REGISTRO_OBRIGATORIO_CONDICIONAL U180 erro",
        "0 REGISTRO_OBRIGATORIO_CONDICIONAL U182 erro"}},
      {"isenta com escrituração contábil",
       isenta,
       [](auto &d) { d.Campo("0010", "TIP_ESC_PRE", "C"); },
       {"0 REGISTRO_OBRIGATORIO_CONDICIONAL J050 erro",
        "0 REGISTRO_OBRIGATORIO_CONDICIONAL K030 erro",
        "0 REGISTRO_OBRIGATORIO_CONDICIONAL K155 erro",
        "0 REGISTRO_OBRIGATORIO_CONDICIONAL U100 erro",
        "0 REGISTRO_OBRIGATORIO_CONDICIONAL U150 erro",
        "0 REGRA_OBRIGATORIO_ASSIN_CONTADOR 0930 erro"}},
      {"Y660 pela situação especial",
       isenta,
       [](auto &d) { d.Campo("0000", "SIT_ESPECIAL", "2"); },
       {"0 REGISTRO_OBRIGATORIO_CONDICIONAL Y660 erro", "1 REGRA_DT_SIT_OBRIGATORIO 0000 erro"}},
      {"Y570 sem apuração do IRPJ nem da CSLL",
       isenta,
       [](auto &d) {
         // The record goes in right after Y001 and nothing else changes, so what forbids it is the
         // assessment parameters the isenta example already has.
         d.Mais("Y001", {"|Y570|68942017000100|SUPERMERCADOS BOA COLHEITA LTDA|N|1708|1000,00|"
                         "15,00|10,00|"});
       },
       {"16 REGISTRO_NAO_PERMITIDO Y570 erro"}},
      {"Y590 esperado com ativos no exterior: aviso",
       empresa,
       [](auto &d) { d.Sem("Y590").Campo("0020", "IND_ATIV_EXT", "S"); },
       {"0 REGISTRO_ESPERADO Y590 aviso"}},
      {"Y590 sem ativos declarados mas com participações",
       empresa,
       [](auto &d) { d.Sem("Y590"); },
       {"0 REGRA_IND_PART_EXT_Y590 Y590 aviso"}},
      {"Y620 com participações no exterior",
       empresa,
       [](auto &d) { d.Sem("Y620"); },
       {"0 REGRA_IND_PART_COLIG_Y620 Y620 aviso"}},
      {"controlada de IND_CONTROLE 6",
       empresa,
       [](auto &d) { d.Campo("X340", "IND_CONTROLE", "6"); },
       {"183 REGRA_CONSOLIDACAO_E_IND_CONTROLE X340 erro", "185 REGISTRO_NAO_PERMITIDO X351 erro",
        "188 REGISTRO_NAO_PERMITIDO X354 erro", "189 REGISTRO_NAO_PERMITIDO X355 erro",
        "190 REGISTRO_NAO_PERMITIDO X356 erro"}},
      {"X371 pelo ajuste compensatório",
       empresa,
       [](auto &d) { d.Sem("X371").Campo("X370", "VL_COMPENSATORIO", "100,00"); },
       {"198 REGISTRO_OBRIGATORIO_CONDICIONAL X370 erro",
        "198 REGRA_VL_COMPENSATORIO_OBRIGATORIO X370 erro",
        "198 REGRA_AJ_COMPENSATORIO_OBRIGATORIO X370 erro"}},
      {"entrega pela controladora: W200 e W250 bastam",
       empresa,
       [](auto &d) { d.Campo("W100", "IND_ENTREGA", "3"); },
       {"173 REGRA_IND_ENTREGA_JURISDICAO_BRASIL W100 erro",
        "173 REGRA_IND_ENTREGA_IND_CONTROLADORA W100 erro"}},
      {"menos de dois W200",
       empresa,
       [](auto &d) { d.Campo("W100", "IND_ENTREGA", "3").Sem("W200", 1); },
       {"173 REGISTRO_OBRIGATORIO_CONDICIONAL W100 erro",
        "173 REGRA_IND_ENTREGA_JURISDICAO_BRASIL W100 erro",
        "173 REGRA_IND_ENTREGA_IND_CONTROLADORA W100 erro"}},
      {"X420 de royalties recebidos",
       empresa,
       [](auto &d) { d.Campo("0020", "IND_ROY_REC", "S"); },
       {"0 REGRA_X420_OBRIGATORIO_R X420 erro"}},
      {"X420 de royalties pagos",
       empresa,
       [](auto &d) { d.Sem("X420"); },
       {"0 REGRA_X420_OBRIGATORIO_P X420 erro"}},
  });
}

// The signatories (0930) and the SCPs of a sócia ostensiva (0035, counted by
// 0020.IND_QTE_SCP).
TEST_F(Regras, AssinaturasEScp) {
  // Its qualification is 205, not the accountant's 900, so adding it to a return that has both
  // signatories breaks only the limit of two. The finding stands on the line of the third, 8.
  const std::string outro_signatario =
      "|0930|MARCOS ANTÔNIO SERRA|63158029405|205||marcos@serraazul.com.br|1932104455|";
  // The rule wants the accountant and somebody else, so taking out either of the two gives the
  // same finding. In the last case two rules see the one missing register: the 0035 is required,
  // and the count of 1 differs from the 0 present.
  confere({
      {"sem o contador (900)",
       real,
       [](auto &d) { d.Sem("0930", 1); },
       {"0 REGRA_OBRIGATORIO_ASSIN_CONTADOR 0930 erro"}},
      {"só o contador",
       real,
       [](auto &d) { d.Sem("0930", 0); },
       {"0 REGRA_OBRIGATORIO_ASSIN_CONTADOR 0930 erro"}},
      {"imune sem escrituração contábil: sem contador", isenta, [](auto &) {}, {}},
      {"três signatários",
       real,
       [&](auto &d) { d.Mais("0930", {outro_signatario}, 1); },
       {"8 REGRA_OCORRENCIA_0930 0930 erro"}},
      // No 0930 at all is the structure's finding, not one of these rules'.
      {"nenhum signatário",
       real,
       [](auto &d) { d.Sem("0930"); },
       {"0 REGISTRO_OBRIGATORIO 0930 erro"}},
      {"IND_QTE_SCP diferente da quantidade de 0035",
       empresa,
       [](auto &d) { d.Campo("0020", "IND_QTE_SCP", "2"); },
       {"4 REGRA_QTD_SCP 0020 erro"}},
      {"IND_QTE_SCP vazio numa sócia ostensiva",
       empresa,
       [](auto &d) { d.Campo("0020", "IND_QTE_SCP", ""); },
       {"4 REGRA_SCP_OBRIGATORIO_QTD 0020 erro"}},
      {"IND_QTE_SCP preenchido fora de SCP",
       empresa,
       [](auto &d) { d.Campo("0000", "TIP_ECF", "0"); },
       {"4 REGRA_SCP_NAO_PREENCHER_QTD 0020 erro"}},
      {"sócia ostensiva sem 0035",
       real,
       [](auto &d) { d.Campo("0000", "TIP_ECF", "1").Campo("0020", "IND_QTE_SCP", "1"); },
       {"0 REGISTRO_OBRIGATORIO_CONDICIONAL 0035 erro", "4 REGRA_QTD_SCP 0020 erro"}},
  });
}

// The chart of accounts (J050, J051, J053) and the balances naming it.
TEST_F(Regras, PlanoDeContas) {
  // The finding stands on the record that breaks the rule, not always on the one changed: giving
  // account 1.01 nature 04 in its J050 is reported on the K155 that uses the account. A balance
  // naming a synthetic account gets the same rule as one naming an account outside the chart.
  confere({
      {"conta analítica patrimonial sem J051",
       real,
       [](auto &d) { d.Sem("J051", 1); },
       {"14 REGRA_REGISTRO_OBRIGATORIO_J051 J050 erro"}},
      {"conta analítica de resultado sem J051",
       real,
       [](auto &d) { d.Sem("J051", 4); },
       {"21 REGRA_REGISTRO_OBRIGATORIO_J051 J050 erro"}},
      {"J051 sob conta sintética",
       real,
       [](auto &d) { d.Mais("J050", {"|J051||1.01.01|"}, 0); },
       {"11 REGISTRO_NAO_PERMITIDO J051 erro"}},
      {"J053 sob conta sintética",
       real,
       [](auto &d) { d.Mais("J050", {"|J053|1|2.03|02|"}, 0); },
       {"11 REGRA_REGISTRO_PARA_CONTA_ANALITICA J053 erro"}},
      {"K155 de conta fora do plano",
       real,
       [](auto &d) { d.Campo("K155", "COD_CTA", "9.99"); },
       {"26 REGRA_CONTA_ANALITICA K155 erro"}},
      {"K155 de conta sintética",
       real,
       [](auto &d) { d.Campo("K155", "COD_CTA", "1"); },
       {"26 REGRA_CONTA_ANALITICA K155 erro"}},
      {"K355 de conta fora do plano",
       real,
       [](auto &d) { d.Campo("K355", "COD_CTA", "9.99", 1); },
       {"30 REGRA_CONTA_ANALITICA K355 erro"}},
      {"K155 de conta de resultado",
       real,
       [](auto &d) { d.Campo("J050", "COD_NAT", "04", 1); },
       {"26 REGRA_NATUREZA_PERMITIDA_PATRIMONIAL K155 erro"}},
      {"duas contas referenciais sem K156",
       real,
       [](auto &d) { d.Mais("J051", {"|J051||1.01.01.01.02|"}, 0); },
       {"27 REGISTRO_OBRIGATORIO_CONDICIONAL K155 erro"}},
      {"duas contas referenciais com K156",
       real,
       [](auto &d) {
         d.Mais("J051", {"|J051||1.01.01.01.02|"}, 0)
             .Mais("K155",
                   {"|K156|1.01.01.01.01|60000,00|D|300000,00|210000,00|150000,00|D|",
                    "|K156|1.01.01.01.02|40000,00|D|200000,00|140000,00|100000,00|D|"},
                   0);
       },
       {"37 REGRA_COMPARA_CONT_REF_DEB L100 erro", "37 REGRA_COMPARA_CONT_REF_CRED L100 erro"}},
      {"subconta de duas contas",
       real,
       [](auto &d) {
         d.Mais("J051", {"|J053|1|2.04|02|"}, 0).Mais("J051", {"|J053|2|2.04|02|"}, 1);
       },
       {"17 REGRA_COD_CTA_DUPLICIDADE J053 erro"}},
      {"subconta com subcontas",
       real,
       [](auto &d) {
         d.Mais("J051", {"|J053|1|2.03|02|"}, 0).Mais("J051", {"|J053|2|2.04|02|"}, 1);
       },
       {"15 REGRA_SUB_CONTA_PAI J050 erro"}},
  });
}

// Tax incentives (X280) against the lines of the profit that take them.
TEST_F(Regras, Incentivos) {
  // The check runs both ways: an X280 without its N610 line is reported on the X280, and an N610
  // line without its X280 on the N610.
  confere({
      {"redução de 75% sem a linha do N610",
       empresa,
       [](auto &d) { d.Campo("X280", "IND_ATIV", "03"); },
       {"181 REGRA_REDUCAO_75 X280 erro"}},
      {"redução de 75% com a linha do N610",
       empresa,
       [](auto &d) {
         // The same X280 as in the case above; the added N610 line alone makes the finding go
         // away.
         d.Campo("X280", "IND_ATIV", "03").Mais("N500", {"|N610|50|REDUÇÃO|87500,00|"});
       },
       {}},
      {"linha do N610 sem X280",
       empresa,
       [](auto &d) { d.Mais("N500", {"|N610|45|REDUÇÃO|1,00|"}); },
       {"117 REGRA_REDUCAO_100 N610 erro"}},
      {"isenção AM/NE no lucro real: valor e receita",
       empresa,
       [](auto &d) { d.Campo("X280", "IND_ATIV", "01"); },
       {"181 REGRA_ISENCAO_AM_NE_REAL X280 erro", "181 REGRA_RECEITA_ISENCAO X280 aviso"}},
  });
}

// Rules that read the lines of the dynamic tables as the program computes
// them: the period's loss and negative base registered in part B (M410 PF
// and BC) against line 175 of the e-Lalur and e-Lacs, and a deduction of
// the IRPJ that asks for the Y730 of its donees.
TEST_F(Regras, LinhasCalculadas) {
  // A loss: the result before taxes (L300 3.01) 150.000,00 D; the e-Lalur
  // adds the fines, 12.000,00: line 175 is -138.000,00.
  const auto prejuizo = [](Declaracao &d) { d.Campo("L300", "IND_VALOR", "D"); };
  confere({
      {"prejuízo do período registrado na parte B",
       real,
       [&](auto &d) {
         // Without this the period shows a profit, and registering a loss or a negative base would
         // itself be the fault, as in the profit case below.
         prejuizo(d);
         // Both amounts are 150.000,00 - 12.000,00 = 138.000,00. The loss and the negative base
         // are equal here, so each needs its own entry of the full amount.
         d.Mais("M030", {"|M410|B001|I|138000,00|PF||PREJUÍZO FISCAL DO PERÍODO|N|",
                         "|M410|B002|C|138000,00|BC||BASE NEGATIVA DO PERÍODO|N|"});
       },
       {}},
      {"prejuízo do período registrado a menor",
       real,
       [&](auto &d) {
         // The same loss as in the case above, so the amount registered is the only difference.
         prejuizo(d);
         d.Mais("M030", {"|M410|B001|I|100000,00|PF||PREJUÍZO FISCAL DO PERÍODO|N|",
                         "|M410|B002|C|138000,00|BC||BASE NEGATIVA DO PERÍODO|N|"});
       },
       {"50 REGRA_PREJUIZO_FISCAL M410 erro"}},
      {"base negativa registrada num período de lucro",
       real,
       [](auto &d) { d.Mais("M030", {"|M410|B002|C|1000,00|BC||BASE NEGATIVA|N|"}); },
       {"50 REGRA_BC_NEGATIVA M410 erro"}},
      {"lançamentos de outra natureza não contam",
       real,
       [](auto &d) { d.Mais("M030", {"|M410|B001|I|1000,00|DB||COMPENSAÇÃO|N|"}); },
       {}},
      {"dedução do PAT sem Y730",
       real,
       [](auto &d) {
         // The new line lands on 54, right after the N500. The real example has no Y730, so an
         // amount other than zero is enough for the finding.
         d.Mais("N500", {"|N630|8|(-) Programa de Alimentação do Trabalhador|1000,00|"});
       },
       {"54 REGRA_OBRIGATORIEDADE_REG N630 erro"}},
      {"dedução zerada não pede Y730",
       real,
       [](auto &d) {
         // The line is there but deducts nothing: it is the amount that asks for the Y730, not the
         // presence of the line.
         d.Mais("N500", {"|N630|8|(-) Programa de Alimentação do Trabalhador|0,00|"});
       },
       {}},
      {"dedução desportiva fora das que o Y730 comprova",
       real,
       [](auto &d) { d.Mais("N500", {"|N630|13|(-) Atividades de Caráter Desportivo|1000,00|"}); },
       {}},
      {"dedução com o Y730 da empresa",
       empresa,
       [](auto &d) {
         // The same line and amount as in the first PAT case. The empresa example already has a
         // Y730, and that alone makes the difference.
         d.Mais("N500", {"|N630|8|(-) Programa de Alimentação do Trabalhador|1000,00|"});
       },
       {}},
  });
}

// Country by country (W100 to W250), partners abroad (Y600), royalties.
TEST_F(Regras, Exterior) {
  confere({
      {"entrega pela controladora sem o seu W250",
       empresa,
       [](auto &d) { d.Campo("W100", "IND_ENTREGA", "3").Campo("W250", "TIN", "999", 0); },
       {"173 REGRA_W100_W250 W100 erro", "173 REGRA_IND_ENTREGA_JURISDICAO_BRASIL W100 erro",
        "173 REGRA_IND_ENTREGA_IND_CONTROLADORA W100 erro",
        "175 REGRA_DECLARANTE_INTEGRANTE_PAIS_A_PAIS W250 aviso",
        "175 REGRA_VALIDA_TIN W250 erro"}},
      {"controladora com 60% de sócio estrangeiro",
       empresa,
       [](auto &d) { d.Campo("Y600", "PAIS", "249").Campo("Y600", "IND_QUALIF", "PJ"); },
       {"173 REGRA_W100_Y600 W100 aviso", "229 REGRA_OBRIGATORIO_BRASIL Y600 erro",
        "229 REGRA_CPF_IND_QUALIF_PJ_FI Y600 erro"}},
      {"controladora com 49,9999% de sócio estrangeiro",
       empresa,
       [](auto &d) {
         // Total and voting capital are both lowered, so neither share can raise the W100 warning.
         // The Y600 errors remain, since country and qualification are changed as in the case
         // above.
         d.Campo("Y600", "PAIS", "249")
             .Campo("Y600", "IND_QUALIF", "PJ")
             .Campo("Y600", "PERC_CAP_TOT", "49,9999")
             .Campo("Y600", "PERC_CAP_VOT", "49,9999");
       },
       {"229 REGRA_OBRIGATORIO_BRASIL Y600 erro", "229 REGRA_CPF_IND_QUALIF_PJ_FI Y600 erro"}},
      {"entidade sem atividade",
       empresa,
       [](auto &d) {
         // Index 0 limits the change to the first W250. With these three off the entity has no
         // activity left, and the record gets one finding, not one per field.
         for (const char *atividade : {"ATIV_3", "ATIV_5", "ATIV_6"})
           d.Campo("W250", atividade, "N", 0);
       },
       {"175 REGRA_OBRIGATORIO_CAMPOS_W250 W250 erro"}},
      {"royalties sem valor",
       empresa,
       [](auto &d) {
         // The seven amounts are emptied, not set to zero. The rule looks at them together, so the
         // X420 gets a single finding.
         for (const char *valor : {"VL_EXPL_DIR_SW", "VL_EXPL_DIR_AUT", "VL_EXPL_MARCA",
                                   "VL_EXPL_PAT", "VL_EXPL_KNOW", "VL_EXPL_FRANQ", "VL_EXPL_INT"})
           d.Campo("X420", valor, "");
       },
       {"212 REGRA_X420_PREENCHIDO X420 erro"}},
  });
}

// Records the program takes once, periods outside the return, and what the
// program fills itself.
TEST_F(Regras, RepeticoesEPreenchidos) {
  // The repeat is recognised by its code, under the same L030. The amounts are zero, so counting
  // the line would move no sum of the balance sheet, and the duplicate is the only finding.
  const std::string l100_repetido =
      "|L100|2.03.01.01.01|CAPITAL SOCIAL|A|5|03|2.03.01.01|0,00|D|0,00|0,00|0,00|D|";
  // Placed straight after the Y730 of the empresa example, so the finding falls on the second of
  // the two.
  const std::string y730 = "|Y730|0001|0002|15122025|PJ|56298143000186|5000,00|DOAÇÃO AO FUNDO "
                           "MUNICIPAL DOS DIREITOS DA CRIANÇA E DO ADOLESCENTE|";
  // One complete record, used with its own C001 and C990 so that the block opens and closes as a
  // block should and only its being there is reported.
  const std::string c040 = "|C040|B7E41C0D9A2F3856C1E0D4F7A9B2C3E5D8F1A047|01012025|31122025|0|"
                           "24513687000127|13|35212345678|LIVRO DIÁRIO GERAL|9.00|G|N|N|0|0|1|";
  // The severity follows what becomes of the record: a repeated L100 or a period outside the
  // return is set aside with a warning, while a repeated Y730 is an error.
  confere({
      {"L100 repetido sob o mesmo L030",
       real,
       [&](auto &d) { d.Mais("L100", {l100_repetido}, 2); },
       {"37 REGRA_DUPLICIDADE_DESPREZADA L100 aviso"}},
      {"Y730 repetido",
       empresa,
       [&](auto &d) { d.Mais("Y730", {y730}); },
       {"244 REGRA_DUPLICIDADE_REGI Y730 erro"}},
      {"período começando no ano anterior",
       real,
       [](auto &d) { d.Campo("K030", "DT_INI", "01122024"); },
       {"25 REGRA_PERIODO_DESPREZADO K030 aviso"}},
      {"blocos que o programa preenche",
       real,
       [&](auto &d) {
         d.Mais("0990", {"|C001|0|", c040, "|C990||"})
             .Mais("M310", {"|M500|B001|I|130000,00|D|39000,00|C|0,00|D|91000,00|D|"});
       },
       {"10 PREENCHIDO_PELO_PROGRAMA C040 aviso", "50 PREENCHIDO_PELO_PROGRAMA M500 aviso"}},
  });
}

// A balance repeated word for word on the lines after it is kept once, but
// the rules count it every time and name each of its lines.
TEST_F(Regras, SaldoRepetidoContaCadaVez) {
  // The amounts agree among themselves: 100.000 + 500.000 - 350.000 = 250.000. A repeat therefore
  // breaks the period's sums but not the record's own closing balance.
  const std::string caixa = "|K155|1.01||100000,00|D|500000,00|350000,00|250000,00|D|";
  // The same amounts as above, for an account the chart does not have.
  const std::string fora = "|K155|9.99||100000,00|D|500000,00|350000,00|250000,00|D|";
  // Written out instead of going through confere, because the messages are compared too: they hold
  // the sums and the line numbers.
  auto fora_do_plano = Declaracao::De(real);
  fora_do_plano.Campo("K155", "COD_CTA", "9.99").Mais("K155", {fora, fora}, 0);
  std::vector<std::string> vistos;
  for (const auto &achado : achados_de(fora_do_plano))
    vistos.push_back(achado.resumo + ": " + achado.mensagem);
  // Each copy adds to the sums. Debits are 3 x 500.000 = 1.500.000; credits are 3 x 350.000 plus
  // the 150.000 of the other accounts = 1.200.000. The two extra copies leave 2 x 100.000 =
  // 200.000 D in the opening sum and 2 x 250.000 = 500.000 D in the closing one. The unknown
  // account gives one finding, on the first line, that names all three.
  EXPECT_EQ(vistos, (std::vector<std::string>{
                        "25 REGRA_VALIDACAO_DEB_DIF_CRED K030 aviso: Período A00: soma dos "
                        "débitos dos K155 (1.500.000,00) difere da soma dos créditos "
                        "(1.200.000,00) (REGRA_VALIDACAO_DEB_DIF_CRED)",
                        "25 REGRA_VALIDACAO_SOMA_SALDO_INICIAL K030 aviso: Período A00: soma dos "
                        "saldos iniciais dos K155 é 200.000,00 D, e deve ser zero "
                        "(REGRA_VALIDACAO_SOMA_SALDO_INICIAL)",
                        "25 REGRA_VALIDACAO_SOMA_SALDO_FINAL K030 aviso: Período A00: soma dos "
                        "saldos finais dos K155 é 500.000,00 D, e deve ser zero "
                        "(REGRA_VALIDACAO_SOMA_SALDO_FINAL)",
                        "26 REGRA_CONTA_ANALITICA K155 erro: Conta 9.99 do K155 não está no "
                        "plano de contas (J050): linhas 26, 27 e 28 (REGRA_CONTA_ANALITICA)"}));

  // No movement and equal opening and closing, so the record closes correctly and only the carry
  // from the period before can fail.
  const std::string errado = "|K155|1.01||250000,01|D|0,00|0,00|250000,01|D|";
  // Together they make up the caixa balance, so whichever K155 stands above them is fully
  // detailed.
  const std::string referenciais[] = {
      "|K156|1.01.01.01.01|60000,00|D|300000,00|210000,00|150000,00|D|",
      "|K156|1.01.01.01.02|40000,00|D|200000,00|140000,00|100000,00|D|"};
  // Unlike the unknown account above, which gets one finding for its three lines, these two rules
  // report each line on its own.
  confere({
      {"saldo inicial errado três vezes: três achados",
       real,
       [&](auto &d) {
         trimestres_sem_batimento(d);
         d.Mais("K155", {errado, errado}, 3);
       },
       {"31 REGRA_VALIDACAO_SOMA_SALDO_INICIAL K030 aviso",
        "31 REGRA_VALIDACAO_SOMA_SALDO_FINAL K030 aviso", "32 REGRA_BATIMENTO_K155 K155 erro",
        "33 REGRA_BATIMENTO_K155 K155 erro", "34 REGRA_BATIMENTO_K155 K155 erro"}},
      {"duas contas referenciais: K156 só sob a última das três vezes",
       real,
       [&](auto &d) {
         d.Mais("J051", {"|J051||1.01.01.01.02|"}, 0)
             .Mais("K155", {caixa, caixa}, 0)
             .Mais("K155", {referenciais[0], referenciais[1]}, 2);
       },
       {"26 REGRA_VALIDACAO_DEB_DIF_CRED K030 aviso",
        "26 REGRA_VALIDACAO_SOMA_SALDO_INICIAL K030 aviso",
        "26 REGRA_VALIDACAO_SOMA_SALDO_FINAL K030 aviso",
        "27 REGISTRO_OBRIGATORIO_CONDICIONAL K155 erro",
        "28 REGISTRO_OBRIGATORIO_CONDICIONAL K155 erro"}},
  });
}

// A return with several faults gives exactly one finding for each fault and
// rule that sees it, in the order of their lines, with the rule's name and the lines involved.
TEST_F(Regras, UmAchadoPorFalha) {
  // The empresa example has the registers that all these faults need in one return.
  auto declaracao = Declaracao::De(empresa);
  // The faults are far apart and touch different rules, so that none hides or causes another. The
  // signatory added near the top moves every later line down by one: the V010, on 157 in the
  // obligations' case, is on 158 here.
  declaracao.Campo("0020", "IND_DEREX", "N")
      .Mais("0930",
            {"|0930|MARCOS ANTÔNIO SERRA|63158029405|205||marcos@serraazul.com.br|"
             "1932104455|"},
            1)
      .Campo("K155", "COD_CTA", "2.01.99", 1)
      .Campo("L100", "VAL_CTA_REF_FIN", "57000,01")
      .Campo("Q100", "VL_SAIDA", "1,00");
  const auto achados = achados_de(declaracao);
  std::vector<std::string> resumo;
  for (const auto &achado : achados)
    resumo.push_back(achado.resumo + ": " + achado.mensagem);
  EXPECT_EQ(resumo,
            (std::vector<std::string>{
                "10 REGRA_OCORRENCIA_0930 0930 erro: No máximo 2 0930: há 3, linhas 8, 9 e 10 "
                "(REGRA_OCORRENCIA_0930)",
                "44 REGRA_CONTA_ANALITICA K155 erro: Conta 2.01.99 do K155 não está no plano de "
                "contas (J050): linha 44 (REGRA_CONTA_ANALITICA)",
                "53 REGRA_BALANCO_SALDO_FINAL L030 erro: Período A00: ativo 57.000,01 difere do "
                "passivo e patrimônio líquido 57.000,00 (saldos finais das linhas analíticas do "
                "L100) (REGRA_BALANCO_SALDO_FINAL)",
                "54 REGRA_VALIDACAO_SALDO_FINAL_BAL L100 erro: CODIGO 1.01.01.01.01: saldo final "
                "57.000,01 D difere do saldo inicial mais os débitos menos os créditos (35.000,00 "
                "D + 2.650.000,00 - 2.628.000,00 = 57.000,00 D) (REGRA_VALIDACAO_SALDO_FINAL_BAL)",
                "141 REGRA_ENTRADA_SAIDA Q100 erro: VL_ENTRADA 13.200,00 e VL_SAIDA 1,00: só um "
                "dos dois pode ser informado (REGRA_ENTRADA_SAIDA)",
                "158 REGISTRO_NAO_PERMITIDO V010 erro: V010 não permitido: 0020.IND_DEREX = N"}));
}

// What an obligation's finding says: the register, and the parameter that
// requires it with its value and meaning.
TEST_F(Regras, MensagensDasObrigacoes) {
  struct Mensagem {
    const char *exemplo;
    // Each lambda has a type of its own; std::function lets them all sit in one array.
    std::function<void(Declaracao &)> mudanca;
    std::string mensagem;
  };
  // Each change must leave exactly one finding, because the loop checks that count before it reads
  // the text.
  const Mensagem casos[] = {
      {real, [](auto &d) { d.Sem("L030"); }, "L030 obrigatório: 0010.FORMA_TRIB = 1 (lucro real)"},
      {presumido, [](auto &d) { d.Sem("P300", 1); }, "P300 obrigatório sob o P030 da linha 15"},
      {real, [](auto &d) { d.Sem("M310"); },
       "M310 obrigatório sob o M300 da linha 44: M300.IND_RELACAO = 2"},
      {real,
       [](auto &d) {
         // N620 and N660 are included so that the monthly period lacks nothing, and the N610 is
         // left as the single finding.
         d.Mais("N030", {"|N030|01012025|31032025|A03|", "|N610|1|ATIVIDADES GERAIS|0,00|",
                         "|N620|1|IRPJ|5000,00|", "|N660|1|CSLL|2000,00|"});
       },
       "N610 não permitido sob o N030 da linha 57: N030.PER_APUR = A03, mês marcado E em "
       "0010.MES_BAL_RED"},
      {real, [](auto &d) { d.Sem("0930", 1); },
       "0930 com IDENT_QUALIF = 900 obrigatório: 0010.FORMA_TRIB = 1 (lucro real) "
       "(REGRA_OBRIGATORIO_ASSIN_CONTADOR)"},
      // Delivered by a substitute, so the group's controller is another.
      {empresa,
       [](auto &d) {
         // With IND_ENTREGA 3 alone, the W100 also gets findings on jurisdiction and controller.
         // The first two fields prevent those, and taking out the second W200 leaves one where two
         // are needed, the "há 1" of the message.
         d.Campo("W100", "IND_CONTROLADORA", "N")
             .Campo("W100", "JURISDICAO_CONTROLADORA", "US")
             .Campo("W100", "IND_ENTREGA", "3")
             .Sem("W200", 1);
       },
       "Pelo menos 2 W200 sob o W100 da linha 173: W100.IND_ENTREGA = 3 (há 1)"},
      {empresa, [](auto &d) { d.Sem("Y590").Campo("0020", "IND_ATIV_EXT", "S"); },
       "Y590 esperado: 0020.IND_ATIV_EXT = S; dispensado com ativos no exterior abaixo de R$ "
       "100.000,00"},
  };
  for (const auto &caso : casos) {
    // The expected message serves as the name of the case in a failure.
    SCOPED_TRACE(caso.mensagem);
    auto declaracao = Declaracao::De(caso.exemplo);
    caso.mudanca(declaracao);
    const auto achados = achados_de(declaracao);
    // ASSERT, because the next line reads the first element and the list could be empty. A failure
    // here ends the test, so later cases do not run.
    ASSERT_EQ(achados.size(), 1u);
    EXPECT_EQ(achados[0].mensagem, caso.mensagem);
  }
}

// A finding one field decides names it, so a report can mark the field.
TEST_F(Regras, AchadoDecididoPorUmCampoONomeia) {
  struct Caso {
    const char *exemplo;
    std::function<void(Declaracao &)> mudanca;
    // The number is the field's position after the register's name, counted from 1: COD_CTA, the
    // first field of K155, is 1.
    std::vector<std::string> esperados; // "summary | NAME number value"
  };
  const Caso casos[] = {
      {presumido,
       [](auto &d) { d.Campo("Q100", "SLD_FIN", "7000,01", 1); },
       {"33 REGRA_SALDO_LC Q100 erro | SLD_FIN 6 7000,01",
        "34 REGRA_SALDO_LC Q100 erro | SLD_FIN 6 2500,00"}},
      {real,
       [](auto &d) { d.Campo("K155", "COD_CTA", "9.9.99", 0); },
       {"26 REGRA_CONTA_ANALITICA K155 erro | COD_CTA 1 9.9.99"}},
      {real,
       [](auto &d) { d.Campo("K030", "DT_INI", "01122024"); },
       {"25 REGRA_PERIODO_DESPREZADO K030 aviso | DT_INI 1 01122024"}},
  };
  for (const auto &caso : casos) {
    auto declaracao = Declaracao::De(caso.exemplo);
    caso.mudanca(declaracao);
    std::vector<std::string> vistos;
    // Joining the field to the summary makes one comparison cover both, in the order of the
    // findings.
    for (const auto &achado : achados_de(declaracao))
      vistos.push_back(achado.resumo + " | " + achado.campo);
    EXPECT_EQ(vistos, caso.esperados);
  }
}

// A period outside the return's: both periods named as people read dates.
TEST_F(Regras, MensagemDoPeriodoDesprezado) {
  auto declaracao = Declaracao::De(real);
  // Only the start is moved, so the period still ends within the return; beginning before it is
  // enough for the record to be set aside.
  declaracao.Campo("K030", "DT_INI", "01122024");
  const auto achados = achados_de(declaracao);
  // Guards the read of the first finding below.
  ASSERT_EQ(achados.size(), 1u);
  EXPECT_EQ(achados[0].mensagem,
            "Período de 01/12/2024 a 31/12/2025 fora do período da escrituração (01/01/2025 a "
            "31/12/2025): a linha será desprezada (REGRA_PERIODO_DESPREZADO)");
}

// A register missing where its children are: the structure's finding (they
// are out of place, placed under it taken as present), not an obligation's
// as well.
TEST_F(Regras, AusenteQueAEstruturaJaRelata) {
  auto declaracao = Declaracao::De(real);
  // -1 stands for all the L030 and false keeps their children in place. Where the children go too,
  // in the first case of ObrigacoesPorParametros, the missing L030 is reported as an obligation.
  declaracao.Sem("L030", -1, false);
  std::vector<std::string> validacao;
  for (const auto &achado : achados_de(declaracao, 1))
    validacao.push_back(achado.resumo);
  // L100 to L300 stand under the L030 taken as present: the balance sheet
  // and the obligations under it are not checked without a period.
  EXPECT_EQ(validacao, std::vector<std::string>{});
}

// A line that could not be read as a record was still there: its import
// error is the only finding, not also a register missing.
TEST_F(Regras, LinhaIlegivelNaoFaltaDeNovo) {
  // This test calls the library directly instead of using achados_de, since one line has to be
  // reported as unreadable in the middle of the delivery. The session before it is ended first.
  Finaliza_SPED();
  // ASSERT, as nothing after this means anything without an open session.
  ASSERT_EQ(Inicia_ECF(saida.string().c_str(), FISCAREL_TABELAS, "0012"), 0);
  const auto declaracao = Declaracao::De(real);
  int32_t numero = 0;
  for (const auto &registro : declaracao.Registros()) {
    // Counted before the unreadable line is told apart, so that line keeps its number and the ones
    // after it keep theirs.
    ++numero;
    // The text begins with a bar, so piece 0 is empty, piece 1 is the register and the fields
    // start at 2.
    auto partes = Declaracao::separa(registro);
    if (partes.at(1) == "Y600") {
      // Reports the line in place of delivering it; the continue keeps the Y600 from being written
      // as a record as well.
      EXPECT_EQ(Registra_Linha_Ilegivel(numero, "Y600", "LINHA_FORMATO", "ilegível"), 0);
      continue;
    }
    // These pointers look into the strings of partes, which must stay alive and unchanged until
    // the call below. Both are made anew for each line.
    std::vector<const char *> campos;
    for (std::size_t i = 2; i < partes.size(); ++i)
      campos.push_back(partes[i].c_str());
    Grava_Registro_Linha(partes[1].c_str(), campos.data(), static_cast<int32_t>(campos.size()),
                         numero);
  }
  // The totals are read only after the return has been delivered whole and closed.
  Finaliza_SPED();
  EXPECT_EQ(Info_Total_Achados(FISCAREL_ETAPA_IMPORTACAO, FISCAREL_GRAVIDADE_ERRO), 1);
  EXPECT_EQ(Info_Total_Achados(FISCAREL_ETAPA_VALIDACAO, 0), 0);
}

} // namespace
