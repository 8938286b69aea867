// The taxation form's periods (library/validacao/formas_e_periodos.cpp):
// each period register carries the periods the form calls for, and no other.
#include "validacao/apoio_validacao.h"

using namespace teste;

namespace {

TEST_F(Regras, PeriodosDaFormaDeTributacao) {
  confere({
      {"presumido sem o quarto trimestre",
       presumido,
       [](auto &d) { d.Sem("P030", 3); },
       {"10 PERIODO_ESPERADO P030 aviso"}},
      {"apuração anual com um trimestre no bloco N",
       real,
       [](auto &d) { d.Mais("N030", {"|N030|01012025|31032025|T01|"}); },
       // The quarter's own obligations follow it.
       {"57 REGISTRO_OBRIGATORIO_CONDICIONAL N030 erro",
        "57 REGISTRO_OBRIGATORIO_CONDICIONAL N030 erro", "57 PERIODO_NAO_PREVISTO N030 aviso"}},
      {"bloco do lucro presumido num lucro real",
       real,
       [](auto &d) {
         d.Mais("N990", {"|P001|0|", "|P030|01012025|31032025|T01|", "|P990|3|"});
       },
       // P030's own obligations follow it.
       {"59 REGISTRO_OBRIGATORIO_CONDICIONAL P030 erro",
        "59 REGISTRO_OBRIGATORIO_CONDICIONAL P030 erro",
        "59 REGISTRO_OBRIGATORIO_CONDICIONAL P030 erro",
        "59 REGISTRO_OBRIGATORIO_CONDICIONAL P030 erro", "59 PERIODO_NAO_PREVISTO P030 aviso"}},
      // Outside the return's dates: the manual's rule says so, not this one.
      {"trimestre que a declaração não cobre",
       presumido,
       [](auto &d) { d.Campo("0000", "DT_FIN", "30062025"); },
       {"1 REGRA_DT_FINAL_ESCRITURACAO 0000 erro", "3 REGRA_FORM_TRIB_FORA_PERIODO 0010 erro",
        "20 REGRA_PERIODO_DESPREZADO P030 aviso", "25 REGRA_PERIODO_DESPREZADO P030 aviso"}},
  });
}

} // namespace
