// The one place dates are read: as the file writes them (ddmmaaaa) and as
// the rules and formulas compare them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "base/datas.h"

namespace {

using fiscarel::Data_Iso;
using fiscarel::Data_Numerica;
using fiscarel::Dia;
using fiscarel::Mes_Da_Data_Iso;

TEST(Datas, DiasConsecutivosAtravessamMesesAnosEBissextos) {
  // Each pair holds two neighbouring days, so their day numbers must differ by exactly one. By the
  // Gregorian century rule 2000 is a leap year and 2100 is not.
  const std::pair<const char *, const char *> seguidos[] = {
      {"31032025", "01042025"}, {"31122024", "01012025"}, {"28022024", "29022024"},
      {"29022024", "01032024"}, {"28022025", "01032025"}, {"28022100", "01032100"},
      {"28022000", "29022000"}, {"31011900", "01021900"}};
  for (const auto &[antes, depois] : seguidos) {
    SCOPED_TRACE(antes);
    // Stops the test before the next line dereferences an empty optional, which would be undefined
    // behaviour.
    ASSERT_TRUE(Dia(antes) && Dia(depois));
    EXPECT_EQ(*Dia(antes) + 1, *Dia(depois));
  }
  EXPECT_EQ(*Dia("01012026") - *Dia("01012025"), 365);
  // Wrong length, separators, letters, day zero, month 13 and days the month lacks must all give
  // an empty result; 1900 had no 29 February.
  for (const char *invalida : {"29022025", "31042025", "00012025", "01132025", "0101202",
                               "AB012025", "", "29021900", "1/1/2025"})
    EXPECT_EQ(Dia(invalida), std::nullopt) << invalida;
}

TEST(Datas, FormasDeComparar) {
  EXPECT_EQ(Data_Numerica("31122024"), 20241231u);
  // As text "31122024" would sort after "01012025"; with the year first, numeric order is date
  // order.
  EXPECT_LT(Data_Numerica("31122024"), Data_Numerica("01012025"));
  // Eight digits are enough: whether the day exists is the rules' question.
  EXPECT_EQ(Data_Numerica("31022025"), 20250231u);
  // Seven digits or a stray letter give 0, which sorts below any valid date.
  EXPECT_EQ(Data_Numerica("3112202"), 0u);
  EXPECT_EQ(Data_Numerica("3112202X"), 0u);

  EXPECT_EQ(Data_Iso("31122024"), "2024-12-31");
  EXPECT_EQ(Data_Iso(""), "");
  EXPECT_EQ(Data_Iso("31/12/2024"), "31/12/2024");

  EXPECT_EQ(fiscarel::Data_Com_Barras("01042024"), "01/04/2024");
  EXPECT_EQ(fiscarel::Data_Com_Barras("0104202"), "0104202");

  EXPECT_EQ(Mes_Da_Data_Iso("2025-03-01"), 3);
  EXPECT_EQ(Mes_Da_Data_Iso("2025-12-31"), 12);
  EXPECT_EQ(Mes_Da_Data_Iso("2025-13-01"), 0);
  EXPECT_EQ(Mes_Da_Data_Iso("01032025"), 0);
}

} // namespace
