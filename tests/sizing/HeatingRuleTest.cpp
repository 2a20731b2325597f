#include "sizing/HeatingRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "calc/CrossSections.h"

namespace vd {
namespace {

using enum TConductorMaterial;
using enum TLaying;
using enum THeatingVerdict;

std::size_t SectionIndex(std::string_view section) {
  const auto found = std::find(kCrossSections.begin(), kCrossSections.end(), section);
  EXPECT_NE(found, kCrossSections.end()) << section;
  return static_cast<std::size_t>(found - kCrossSections.begin());
}

double Above(double value) { return std::nextafter(value, std::numeric_limits<double>::max()); }
double Below(double value) { return std::nextafter(value, 0.0); }

TExactDecimal Decimal(std::string_view text) {
  const std::optional<TExactDecimal> value = ReadExactDecimal(text, kTableNumberFormat);
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(TExactDecimal{});
}

THeatingConditions Conditions(TConductorMaterial material, TLaying laying,
                              std::string_view device = {}, std::optional<int> ambientC = {},
                              std::string_view derating = "1") {
  THeatingConditions conditions;
  conditions.Material = material;
  conditions.Laying = laying;
  conditions.AmbientC = ambientC;
  conditions.Derating = Decimal(derating);
  if (!device.empty()) conditions.Device = Decimal(device);
  return conditions;
}

TEST(HeatingRuleTest, ProposesTheSmallestRatingNotBelowTheCurrent) {
  EXPECT_EQ(ProposedRating(0), 6);
  EXPECT_EQ(ProposedRating(6), 6);  // a tie is the rating itself
  EXPECT_EQ(ProposedRating(Above(6)), 8);
  EXPECT_EQ(ProposedRating(12.5), 13);
  EXPECT_EQ(ProposedRating(23.58), 25);
  EXPECT_EQ(ProposedRating(1600), 1600);
  EXPECT_EQ(ProposedRating(Above(1600)), std::nullopt);
  EXPECT_EQ(ProposedRating(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
}

TEST(HeatingRuleTest, NamesEveryLayingOnce) {
  for (std::size_t i = 0; i < kLayings.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(kLayings[i]), i);
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(LayingNames(kLayings[i]).Russian, LayingNames(kLayings[j]).Russian);
      EXPECT_NE(LayingNames(kLayings[i]).English, LayingNames(kLayings[j]).English);
    }
  }
  EXPECT_EQ(LayingNames(lyThreeInPipe).Russian, "3 провода в трубе");
  EXPECT_EQ(LayingNames(lyFourCoreCableInGround).English, "4-core cable in ground");
}

struct TCheckCase {
  std::string_view Name;
  double Current;
  std::string_view Section;
  THeatingConditions Conditions;
  THeatingVerdict Verdict;
  double Permissible;  // Iz's nearest double; 0 without a figure
  std::string_view Device;
  bool Proposed;
  std::string_view Reason;
};

// Precision 2 and the table's comma throughout.
const TCheckCase kCheckCases[] = {
    // 1.3.4: the first and last figure of a column, a dash, and each reason.
    {"1.3.4 first", 20, "1,5", Conditions(cmCopper, lyOpen), hvWithin, 23, "20", true, ""},
    {"1.3.4 last", 700, "400", Conditions(cmCopper, lyOpen), hvWithin, 830, "800", true, ""},
    {"1.3.4 dash", 100, "150", Conditions(cmCopper, lyThreeCoreInPipe), hvExceeds, 0, "100", true,
     "нет допустимого тока для 150 мм² (табл. 1.3.4, трехжильный в трубе)"},
    {"current above Iz", 23.58, "1,5", Conditions(cmCopper, lyThreeInPipe), hvExceeds, 17, "25",
     true, "ток 23,58 А больше допустимого 17 А"},
    {"device below the current", 23.58, "2,5", Conditions(cmCopper, lyThreeInPipe, "16"), hvExceeds,
     25, "16", false, "аппарат 16 А меньше тока 23,58 А"},
    {"proposed device above Iz", 23, "1,5", Conditions(cmCopper, lyOpen), hvExceeds, 23, "25", true,
     "аппарат 25 А больше допустимого тока 23 А"},
    {"current above Iz before the device", 30, "1,5", Conditions(cmCopper, lyOpen, "16"), hvExceeds,
     23, "16", false, "ток 30 А больше допустимого 23 А"},
    // Ties are within: In = Iz with Iр below, and Iр = In = Iz.
    {"In = Iz", 24, "2,5", Conditions(cmCopper, lyThreeInPipe), hvWithin, 25, "25", true, ""},
    {"Iр = In = Iz", 25, "2,5", Conditions(cmCopper, lyThreeInPipe), hvWithin, 25, "25", true, ""},
    {"Iр = Iz, chosen", 19, "1,5", Conditions(cmCopper, lyTwoInPipe, "19,0"), hvWithin, 19, "19,0",
     false, ""},
    // A trace above a tie exceeds, though the texts read alike at the chosen decimals.
    {"Iр a trace above Iz", Above(25), "2,5", Conditions(cmCopper, lyThreeInPipe, "32"), hvExceeds,
     25, "32", false, "ток 25 А больше допустимого 25 А"},
    {"0.1 above the decimal 0,1", 0.1, "1,5", Conditions(cmCopper, lyOpen, "0,1"), hvExceeds, 23,
     "0,1", false, "аппарат 0,1 А меньше тока 0,1 А"},
    // 1.3.5: no 1,5 mm² row; the first and last figure.
    {"1.3.5 no 1,5", 10, "1,5", Conditions(cmAluminium, lyOpen), hvExceeds, 0, "10", true,
     "нет допустимого тока для 1,5 мм² (табл. 1.3.5, открыто)"},
    {"1.3.5 first", 19, "2,5", Conditions(cmAluminium, lyOpen), hvWithin, 24, "20", true, ""},
    {"1.3.5 last", 600, "400", Conditions(cmAluminium, lyOpen), hvWithin, 645, "630", true, ""},
    // 1.3.6, with the four-core factor by analogy.
    {"1.3.6 first", 16, "1,5", Conditions(cmCopper, lyOneCoreCableInAir), hvWithin, 23, "16", true,
     ""},
    {"1.3.6 last", 550, "240", Conditions(cmCopper, lyOneCoreCableInAir), hvExceeds, 605, "630",
     true, "аппарат 630 А больше допустимого тока 605 А"},
    {"1.3.6 dash", 550, "300", Conditions(cmCopper, lyOneCoreCableInAir), hvExceeds, 0, "630", true,
     "нет допустимого тока для 300 мм² (табл. 1.3.6, кабель одножильный в воздухе)"},
    {"1.3.6 four-core", 20, "2,5", Conditions(cmCopper, lyFourCoreCableInAir), hvWithin, 23, "20",
     true, ""},
    {"1.3.6 four-core exceeds", 23.5, "2,5", Conditions(cmCopper, lyFourCoreCableInAir, "25"),
     hvExceeds, 23, "25", false,
     "ток 23,5 А больше допустимого 23 А (табл. 1.3.6, трехжильный × 0,92 по аналогии)"},
    {"1.3.6 four-core device", 20, "1,5", Conditions(cmCopper, lyFourCoreCableInGround, "25"),
     hvExceeds, 24.84, "25", false,
     "аппарат 25 А больше допустимого тока 24,84 А (табл. 1.3.6, трехжильный × 0,92 по аналогии)"},
    // 1.3.7: the note's four-core factor is the norm's own.
    {"1.3.7 first", 26, "2,5", Conditions(cmAluminium, lyThreeCoreCableInGround), hvExceeds, 29,
     "32", true, "аппарат 32 А больше допустимого тока 29 А"},
    {"1.3.7 last", 380, "185", Conditions(cmAluminium, lyThreeCoreCableInGround), hvExceeds, 385,
     "400", true, "аппарат 400 А больше допустимого тока 385 А"},
    {"1.3.7 dash", 200, "240", Conditions(cmAluminium, lyTwoCoreCableInAir), hvExceeds, 0, "200",
     true, "нет допустимого тока для 240 мм² (табл. 1.3.7, кабель двухжильный в воздухе)"},
    {"1.3.7 four-core", 16, "2,5", Conditions(cmAluminium, lyFourCoreCableInAir), hvWithin, 17.48,
     "16", true, ""},
    // 19 × 0,92 = 17,48 exactly, and the double 17.48 lies just above it: the current that the
    // window shows as the figure exceeds it, and the double just below is within with a device
    // of exactly 17,48 A.
    {"1.3.7 four-core, the double above", 17.48, "2,5",
     Conditions(cmAluminium, lyFourCoreCableInAir, "17,48"), hvExceeds, 17.48, "17,48", false,
     "ток 17,48 А больше допустимого 17,48 А"},
    {"1.3.7 four-core, the double below", Below(17.48), "2,5",
     Conditions(cmAluminium, lyFourCoreCableInAir, "17,48"), hvWithin, 17.48, "17,48", false, ""},
    {"1.3.7 four-core exceeds", 17, "2,5", Conditions(cmAluminium, lyFourCoreCableInAir), hvExceeds,
     17.48, "20", true, "аппарат 20 А больше допустимого тока 17,48 А"},
    // The medium's temperature: between two columns the warmer one's, and each end.
    {"+33 °C reads +35 °C", 21.75, "2,5", Conditions(cmCopper, lyThreeInPipe, "21,75", 33),
     hvWithin, 21.75, "21,75", false, ""},
    {"+33 °C exceeded", 21.76, "2,5", Conditions(cmCopper, lyThreeInPipe, "25", 33), hvExceeds,
     21.75, "25", false, "ток 21,76 А больше допустимого 21,75 А"},
    {"−5 °C in air", 33, "2,5", Conditions(cmCopper, lyThreeInPipe, "33", -5), hvWithin, 33, "33",
     false, ""},
    {"+50 °C in air", 15.25, "2,5", Conditions(cmCopper, lyThreeInPipe, "15,25", 50), hvWithin,
     15.25, "15,25", false, ""},
    {"+50 °C in the ground", 16, "2,5", Conditions(cmAluminium, lyThreeCoreCableInGround, "", 50),
     hvExceeds, 15.95, "16", true, "ток 16 А больше допустимого 15,95 А"},
    {"−6 °C", 10, "2,5", Conditions(cmCopper, lyOpen, "", -6), hvFault, 0, "0", false,
     "температура среды −6 °C вне табл. 1.3.3 (от −5 до +50 °C)"},
    // The correction factor, and a product no double holds: 25 × 0,87 × 0,7 = 15,225, whose
    // nearest double lies below it.
    {"derating", 20, "2,5", Conditions(cmCopper, lyThreeInPipe, "", {}, "0,8"), hvWithin, 20, "20",
     true, ""},
    {"derating, inexact", 15.225, "2,5", Conditions(cmCopper, lyThreeInPipe, "15,225", 35, "0,7"),
     hvWithin, 15.225, "15,225", false, ""},
    {"derating, inexact exceeded", Above(15.225), "2,5",
     Conditions(cmCopper, lyThreeInPipe, "16", 35, "0,7"), hvExceeds, 15.225, "16", false,
     "ток 15,23 А больше допустимого 15,22 А"},
    // No rating above the series: the row's fault, whatever the figure.
    {"above 1600 A", 1600.5, "400", Conditions(cmCopper, lyOpen), hvFault, 830, "0", false,
     "ток 1600,5 А больше наибольшего аппарата 1600 А"},
    {"above 1600 A, chosen", 1600.5, "400", Conditions(cmCopper, lyOpen, "2000"), hvExceeds, 830,
     "2000", false, "ток 1600,5 А больше допустимого 830 А"},
    // Never from the stores; the platform's message stands for the number.
    {"no number", std::numeric_limits<double>::quiet_NaN(), "2,5",
     Conditions(cmCopper, lyOpen, "25"), hvFault, 30, "0", false,
     "ток Invalid floating point operation А больше наибольшего аппарата 1600 А"},
};

TEST(HeatingRuleTest, ChecksTheSectionExactly) {
  for (const TCheckCase& c : kCheckCases) {
    SCOPED_TRACE(c.Name);
    const THeatingCheck check =
        CheckHeating(c.Current, SectionIndex(c.Section), c.Conditions, "2", kTableNumberFormat);
    EXPECT_EQ(check.Verdict, c.Verdict);
    EXPECT_EQ(check.Norm.has_value(), c.Permissible != 0);
    EXPECT_EQ(check.PermissibleAmperes, c.Permissible);
    EXPECT_EQ(ExactDecimalText(check.Device, kTableNumberFormat), c.Device);
    EXPECT_EQ(check.DeviceProposed, c.Proposed);
    EXPECT_EQ(check.Reason, c.Reason);
  }
}

TEST(HeatingRuleTest, ShowsNumbersAtTheChosenPrecision) {
  const THeatingCheck check = CheckHeating(
      23.58, SectionIndex("1,5"), Conditions(cmCopper, lyThreeInPipe), "1", TNumberFormat{U'.'});
  EXPECT_EQ(check.Reason, "ток 23.6 А больше допустимого 17 А");
}

TEST(HeatingRuleTest, FindsTheSmallestSectionByHeating) {
  const auto constant = [](double amperes) {
    return [amperes](std::size_t) -> std::optional<double> { return amperes; };
  };
  // 3 in a pipe: 17 A at 1,5 mm², 25 A at 2,5, 35 A at 4 … 330 A at 150, then dashes.
  const THeatingConditions pipe = Conditions(cmCopper, lyThreeInPipe);
  EXPECT_EQ(SmallestSectionByHeating(constant(16), pipe), SectionIndex("1,5"));
  EXPECT_EQ(SmallestSectionByHeating(constant(23.58), pipe), SectionIndex("2,5"));  // In 25
  EXPECT_EQ(SmallestSectionByHeating(constant(Above(25)), pipe), SectionIndex("4"));
  // A chosen device larger than the current asks for its own section.
  EXPECT_EQ(SmallestSectionByHeating(constant(10), Conditions(cmCopper, lyThreeInPipe, "32")),
            SectionIndex("4"));
  // Past the laying's last figure nothing is offered, though the list goes on.
  EXPECT_EQ(SmallestSectionByHeating(constant(300), pipe), SectionIndex("150"));
  EXPECT_EQ(SmallestSectionByHeating(constant(316), pipe), std::nullopt);  // In 400
  EXPECT_EQ(SmallestSectionByHeating(constant(1700), pipe), std::nullopt);
  EXPECT_EQ(SmallestSectionByHeating(constant(10), Conditions(cmCopper, lyOpen, "", 51)),
            std::nullopt);
  // The temperature and the correction factor count: 25 × 0,94 × 0,9 = 21,15 A at 2,5 mm².
  EXPECT_EQ(
      SmallestSectionByHeating(constant(20), Conditions(cmCopper, lyThreeInPipe, "", 30, "0,9")),
      SectionIndex("2,5"));
  EXPECT_EQ(
      SmallestSectionByHeating(constant(20), Conditions(cmCopper, lyThreeInPipe, "", 31, "0,9")),
      SectionIndex("4"));
}

// What the table promises: the section found is within by CheckHeating with the device proposed,
// and no smaller one is, for every material, laying and a spread of currents.
TEST(HeatingRuleTest, TheSmallestSectionIsTheFirstThatTheCheckAdmits) {
  for (const TConductorMaterial material : {cmCopper, cmAluminium}) {
    for (const TLaying laying : kLayings) {
      const THeatingConditions conditions = Conditions(material, laying, "", 40, "0,9");
      for (double current = 0.5; current < 1000; current = current * 1.07 + 0.3) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(material) << ", "
                                        << LayingNames(laying).English << ", " << current);
        const auto found = SmallestSectionByHeating(
            [current](std::size_t) -> std::optional<double> { return current; }, conditions);
        const std::size_t end = found ? *found + 1 : kCrossSections.size();
        for (std::size_t i = 0; i < end; ++i) {
          const THeatingCheck check = CheckHeating(current, i, conditions, "2", kTableNumberFormat);
          EXPECT_EQ(check.Verdict == hvWithin, found == i) << kCrossSections[i];
        }
      }
    }
  }
}

TEST(HeatingRuleTest, AsksForTheCurrentOfEachTrialSection) {
  std::vector<std::size_t> asked;
  // The trial fails at 2,5 mm², and the current falls as the section grows.
  const auto currentAt = [&asked](std::size_t i) -> std::optional<double> {
    asked.push_back(i);
    if (i == 1) return std::nullopt;
    return 40.0 - static_cast<double>(i);
  };
  // Aluminium has no 1,5 mm² figure, so that trial is never asked for. 2 in a pipe: 20 A at 2,5,
  // 28 A at 4 (In 40 − 2 → 40: no), 36 A at 6 (In 37 → 40: no), 50 A at 10 (In 36 → 40).
  EXPECT_EQ(SmallestSectionByHeating(currentAt, Conditions(cmAluminium, lyTwoInPipe)),
            SectionIndex("10"));
  EXPECT_EQ(asked, (std::vector<std::size_t>{1, 2, 3, 4}));
}

TEST(HeatingRuleTest, NamesTheDecidingCriterion) {
  using enum TDecidingCriterion;
  constexpr std::optional<std::size_t> kNone;
  struct TCase {
    std::optional<std::size_t> ByDrop, ByHeating;
    TDecidingCriterion Criterion;
    std::optional<std::size_t> Section;
  };
  const TCase cases[] = {
      {0, 1, dcHeating, 1},
      {1, 0, dcDrop, 1},
      {3, 3, dcBoth, 3},
      {kNone, 3, dcDrop, kNone},
      {3, kNone, dcHeating, kNone},
      {kNone, kNone, dcBoth, kNone},
      {16, kNone, dcHeating, kNone},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(DecidingCriterion(c.ByDrop, c.ByHeating), c.Criterion);
  }
  EXPECT_EQ(DecidingCriterionText(dcDrop), "потеря");
  EXPECT_EQ(DecidingCriterionText(dcHeating), "нагрев");
  EXPECT_EQ(DecidingCriterionText(dcBoth), "потеря и нагрев");
}

}  // namespace
}  // namespace vd
