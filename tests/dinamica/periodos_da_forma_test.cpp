// Which periods a taxation form calls for, register by register.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dinamica/periodos_da_forma.h"

namespace {

using fiscarel::dinamica::Parametros_Da_Forma;
using fiscarel::dinamica::Periodos_Do_Registro;

// Joins with single spaces, so one comparison checks periods, order and duplicates together; an
// empty list gives "".
std::string lista(const std::vector<std::string> &periodos) {
  std::string texto;
  for (const auto &periodo : periodos)
    texto += (texto.empty() ? "" : " ") + periodo;
  return texto;
}

TEST(PeriodosDaForma, CadaRegistroPelaForma) {
  struct Caso {
    const char *registro;
    Parametros_Da_Forma forma;
    // In each case below the accepted periods include the required ones; "" means a result with no
    // periods, not a missing result.
    const char *exigidos, *aceitos;
  };
  // Each letter of the twelve stands for a month: the B in places 3 and 12 gives L030 its A03 and
  // A12, while N030 accepts all twelve months.
  const Parametros_Da_Forma real_anual{"1", "RRRR",     "A",       "EEBEEEEEEEEB",
                                       "",  "01012025", "31122025"};
  const Parametros_Da_Forma real_trimestral{"1", "RRRR", "T", "", "", "01012025", "31122025"};
  // One letter per quarter: PP gives P030 T01 and T02, R gives L030 T03, A gives T030 T04.
  const Parametros_Da_Forma misto{"4", "PPRA", "T", "", "", "01012025", "31122025"};
  // Starting on 15 May drops T01 but keeps T02, a quarter only partly covered.
  const Parametros_Da_Forma desde_maio{"5", "PPPP", "T", "", "", "15052025", "31122025"};
  const Parametros_Da_Forma isenta{"9", "", "", "", "T", "01012025", "31122025"};
  const Caso casos[] = {
      {"N030", real_anual, "A00", "A00 A01 A02 A03 A04 A05 A06 A07 A08 A09 A10 A11 A12"},
      {"L030", real_anual, "A00", "A00 A03 A12"},
      {"N030", real_trimestral, "T01 T02 T03 T04", "T01 T02 T03 T04"},
      {"P030", real_anual, "", ""},
      {"P030", misto, "T01 T02", "T01 T02 A00"},
      {"L030", misto, "T03", "T03"},
      {"T030", misto, "T04", "T04"},
      {"P030", desde_maio, "T02 T03 T04", "T02 T03 T04 A00"},
      {"U030", isenta, "T01 T02 T03 T04", "T01 T02 T03 T04"},
      {"N030", isenta, "", ""},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(std::string(caso.registro) + " " + std::string(caso.forma.forma_trib));
    const auto periodos = Periodos_Do_Registro(caso.registro, caso.forma);
    // A fatal check, since the lines below dereference the result.
    ASSERT_TRUE(periodos);
    EXPECT_EQ(lista(periodos->exigidos), caso.exigidos);
    EXPECT_EQ(lista(periodos->aceitos), caso.aceitos);
  }
}

TEST(PeriodosDaForma, ParametrosQueNaoDizemNaoDecidem) {
  // Three letters cannot cover twelve months, so no result comes back, even for K030.
  const Parametros_Da_Forma sem_meses{"1", "RRRR", "A", "EEE", "", "01012025", "31122025"};
  const Parametros_Da_Forma forma_estranha{"X", "RRRR", "T", "", "", "01012025", "31122025"};
  const Parametros_Da_Forma csll_dispensada{"8", "", "", "", "D", "01012025", "31122025"};
  EXPECT_FALSE(Periodos_Do_Registro("N030", sem_meses));
  EXPECT_FALSE(Periodos_Do_Registro("N030", forma_estranha));
  EXPECT_FALSE(Periodos_Do_Registro("U030", csll_dispensada));
  EXPECT_FALSE(Periodos_Do_Registro("K030", sem_meses));
}

} // namespace
