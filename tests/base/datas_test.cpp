// The one place dates are read: as the file writes them (ddmmaaaa) and as
// the rules and formulas compare them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/datas.h"

namespace {

using fiscarel::Data_Iso;
using fiscarel::Data_Numerica;
using fiscarel::Dia;
using fiscarel::Mes_Da_Data_Iso;

TEST(Datas, DiasConsecutivosAtravessamMesesAnosEBissextos) {
  struct Caso {
    const char *antes, *depois;
  };
  for (const auto &caso :
       {Caso{"28022024", "29022024"}, Caso{"29022024", "01032024"}, Caso{"28022025", "01032025"},
        Caso{"31122024", "01012025"}, Caso{"28022000", "29022000"}, Caso{"31011900", "01021900"}}) {
    SCOPED_TRACE(std::string(caso.antes) + " -> " + caso.depois);
    ASSERT_TRUE(Dia(caso.antes) && Dia(caso.depois));
    EXPECT_EQ(*Dia(caso.depois) - *Dia(caso.antes), 1);
  }
  EXPECT_EQ(*Dia("01012026") - *Dia("01012025"), 365);
}

TEST(Datas, TextoQueNaoEDataNaoViraDia) {
  for (const char *texto : {"", "2902202", "29022025", "29021900", "31042025", "00012025",
                            "01132025", "0101202A", "1/1/2025"}) {
    SCOPED_TRACE(texto);
    EXPECT_EQ(Dia(texto), std::nullopt);
  }
}

TEST(Datas, FormasDeComparar) {
  EXPECT_EQ(Data_Numerica("31122024"), 20241231u);
  EXPECT_LT(Data_Numerica("31122024"), Data_Numerica("01012025"));
  // Eight digits are enough: whether the day exists is the rules' question.
  EXPECT_EQ(Data_Numerica("31022025"), 20250231u);
  EXPECT_EQ(Data_Numerica("3112202"), 0u);
  EXPECT_EQ(Data_Numerica("3112202X"), 0u);

  EXPECT_EQ(Data_Iso("31122024"), "2024-12-31");
  EXPECT_EQ(Data_Iso(""), "");
  EXPECT_EQ(Data_Iso("31/12/2024"), "31/12/2024");

  EXPECT_EQ(Mes_Da_Data_Iso("2025-03-01"), 3);
  EXPECT_EQ(Mes_Da_Data_Iso("2025-12-31"), 12);
  EXPECT_EQ(Mes_Da_Data_Iso("2025-13-01"), 0);
  EXPECT_EQ(Mes_Da_Data_Iso("01032025"), 0);
}

} // namespace
