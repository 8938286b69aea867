// The rules of the export profit (library/validacao/lucro_exploracao.cpp).
#include "validacao/apoio_validacao.h"

using namespace teste;

namespace {

// What N605 uses of an account is the sum of its result balances (K355) of
// the period, to the cent.
TEST_F(Regras, LucroDaExploracao) {
  confere({
      {"N605 diferente do saldo do K355",
       empresa,
       [](auto &d) { d.Mais("N500", {"|N605|3.01.01|CC002|5119999,99|C|"}); },
       {"117 REGRA_SOMATORIO_N605_K355 N605 erro"}},
      {"N605 igual ao saldo do K355",
       empresa,
       [](auto &d) { d.Mais("N500", {"|N605|3.01.01|CC002|5120000,00|C|"}); },
       {}},
  });
}

} // namespace
