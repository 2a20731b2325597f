/*
 * Pins the exact Russian wording of the heating texts, from a one-line verdict down to a single
 * ampere figure. The verdict lines run the real check first and then format its outcome, so a
 * wrong figure fails them as surely as a changed word. The remaining texts are called directly
 * with ready conditions or section indexes.
 */
#include "sizing/HeatingTexts.h"

#include <gtest/gtest.h>

#include <optional>

namespace vd {
namespace {

using enum TConductorMaterial;
using enum TLaying;

// Ambient temperature and derating keep their defaults, which add no correction to the expected
// texts.
THeatingConditions Conditions(TConductorMaterial material, TLaying laying) {
  THeatingConditions conditions;
  conditions.Material = material;
  conditions.Laying = laying;
  return conditions;
}

// The section is an index into the standard series, not an area: 0 is 1,5 mm², 1 is 2,5 mm², 4 is
// 10 mm².
std::string Line(double current, std::size_t section, const THeatingConditions& conditions) {
  const THeatingCheck check = CheckHeating(current, section, conditions, "2", kTableNumberFormat);
  return HeatingCheckText(check, current, conditions, "2", kTableNumberFormat);
}

TEST(HeatingTextsTest, TellsACheckInOneLine) {
  EXPECT_EQ(Line(23.58, 1, Conditions(cmCopper, lyThreeInPipe)),
            "нагрев: ток 23,58 А, допустимый 25 А (табл. 1.3.4, 3 провода в трубе), аппарат 25 А "
            "— в пределах");
  // The 25 А device is above 17 А as well, but the reason names only the current.
  EXPECT_EQ(Line(23.58, 0, Conditions(cmCopper, lyThreeInPipe)),
            "нагрев: ток 23,58 А, допустимый 17 А (табл. 1.3.4, 3 провода в трубе), аппарат 25 А "
            "— превышает: ток 23,58 А больше допустимого 17 А");
  // Without a permissible current its clause drops out and the table moves into the reason; a
  // device rated exactly at the current is still chosen.
  EXPECT_EQ(Line(10, 0, Conditions(cmAluminium, lyOpen)),
            "нагрев: ток 10 А, аппарат 10 А — превышает: нет допустимого тока для 1,5 мм² (табл. "
            "1.3.5, открыто)");
  EXPECT_EQ(Line(1700, 16, Conditions(cmCopper, lyOpen)),
            "нагрев: ток 1700 А — ошибка: ток 1700 А больше наибольшего аппарата 1600 А");
}

TEST(HeatingTextsTest, SaysWhereTheFigureComesFrom) {
  THeatingConditions conditions = Conditions(cmCopper, lyFourCoreCableInAir);
  // The four-core figure is derived from the three-core one: 25 × 0,92 = 23 А.
  EXPECT_EQ(Line(20, 1, conditions),
            "нагрев: ток 20 А, допустимый 23 А (табл. 1.3.6, кабель четырехжильный в воздухе: "
            "трехжильный × 0,92 по аналогии), аппарат 20 А — в пределах");
  conditions.Material = cmAluminium;
  conditions.AmbientC = -5;
  // Digits and decimal places: 85 with 2 places is 0,85, and 100 below is 1.
  conditions.Derating = {85, 2};
  EXPECT_EQ(NormSourceText(conditions, kTableNumberFormat),
            "табл. 1.3.7, кабель четырехжильный в воздухе: трехжильный × 0,92; среда −5 °C × "
            "1,32; поправка × 0,85");
  // The reference temperature and a factor of 1 correct nothing, and say nothing.
  conditions.AmbientC = 25;
  conditions.Derating = {100, 2};
  EXPECT_EQ(NormSourceText(conditions, TNumberFormat{U'.'}),
            "табл. 1.3.7, кабель четырехжильный в воздухе: трехжильный × 0.92");
}

TEST(HeatingTextsTest, TellsTheSmallestSection) {
  // Arguments are the index by drop, by heating and for both; the larger criterion is named as
  // deciding, and a tie names both.
  EXPECT_EQ(EveryCriterionSectionText(0, 1, 1),
            "наименьшее сечение: по потере 1,5 мм², по нагреву 2,5 мм² — 2,5 мм² (определяет "
            "нагрев)");
  EXPECT_EQ(EveryCriterionSectionText(4, 4, 4),
            "наименьшее сечение: по потере 10 мм², по нагреву 10 мм² — 10 мм² (определяют потеря "
            "и нагрев)");
  EXPECT_EQ(EveryCriterionSectionText(std::nullopt, 2, std::nullopt),
            "наименьшее сечение: по потере нет, по нагреву 4 мм² — нет (определяет потеря)");
  // The drop needs 185 mm², past the last figure of the laying: no section meets both.
  EXPECT_EQ(EveryCriterionSectionText(13, 5, std::nullopt),
            "наименьшее сечение: по потере 185 мм², по нагреву 16 мм² — нет (определяет потеря)");
  EXPECT_EQ(DropAloneSectionText(0), "наименьшее сечение по потере (нагрев не проверен): 1,5 мм²");
  EXPECT_EQ(DropAloneSectionText(std::nullopt),
            "наименьшее сечение по потере (нагрев не проверен): нет");
}

TEST(HeatingTextsTest, ShowsAFigureThePrecisionRefusesAsThePlatformsMessage) {
  const std::string text = AmperesText(1e300, "2", kTableNumberFormat);
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.find("1E300"), std::string::npos) << text;
  // The double nearest to 23.575 lies slightly below it, hence 23,57 and not 23,58.
  EXPECT_EQ(AmperesText(23.575, "2", kTableNumberFormat), "23,57");
}

}  // namespace
}  // namespace vd
