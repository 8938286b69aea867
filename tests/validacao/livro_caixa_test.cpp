// The cash book's rules (library/validacao/livro_caixa.cpp).
#include "validacao/apoio_validacao.h"

using namespace teste;

namespace {

// Each line an entry or an exit, its balance running from the line before,
// the last one the entries less the exits give or take R$ 1,00.
TEST_F(Regras, LivroCaixa) {
  confere({
      {"saldo do caixa errado: a linha e a seguinte",
       presumido,
       [](auto &d) { d.Campo("Q100", "SLD_FIN", "7000,01", 1); },
       {"33 REGRA_SALDO_LC Q100 erro", "34 REGRA_SALDO_LC Q100 erro"}},
      {"último saldo um real e um centavo fora",
       presumido,
       [](auto &d) { d.Campo("Q100", "SLD_FIN", "2501,01", 2); },
       {"34 REGRA_SALDO_LC Q100 erro", "34 REGRA_SALDO_LC_FOLGA Q100 erro"}},
      {"último saldo um real fora: a folga o aceita",
       presumido,
       [](auto &d) { d.Campo("Q100", "SLD_FIN", "2501,00", 2); },
       {"34 REGRA_SALDO_LC Q100 erro"}},
      {"entrada e saída na mesma linha",
       presumido,
       [](auto &d) { d.Campo("Q100", "VL_SAIDA", "1,00", 0); },
       {"32 REGRA_ENTRADA_SAIDA Q100 erro"}},
  });
}

} // namespace
