#include "sizing/HeatingNorm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "calc/CrossSections.h"

namespace vd {
namespace {

using enum TConductorMaterial;
using enum TLaying;

std::size_t SectionIndex(std::string_view section) {
  const auto found = std::find(kCrossSections.begin(), kCrossSections.end(), section);
  EXPECT_NE(found, kCrossSections.end()) << section;
  return static_cast<std::size_t>(found - kCrossSections.begin());
}

struct TCurrentCase {
  TConductorMaterial Material;
  TLaying Laying;
  std::string_view Section;
  int TableAmperes;  // 0: no figure
  int CentiAmperes;
  bool ByAnalogy;
};

// A column's first and last figure, the dash after it, and the four-core cables, in each table.
constexpr TCurrentCase kCurrentCases[] = {
    // 1.3.4
    {cmCopper, lyOpen, "1,5", 23, 2300, false},
    {cmCopper, lyOpen, "400", 830, 83000, false},
    {cmCopper, lyThreeCoreInPipe, "120", 250, 25000, false},
    {cmCopper, lyThreeCoreInPipe, "150", 0, 0, false},
    {cmCopper, lyTwoInPipe, "150", 360, 36000, false},
    // 1.3.5: no 1,5 mm² row
    {cmAluminium, lyOpen, "1,5", 0, 0, false},
    {cmAluminium, lyOpen, "2,5", 24, 2400, false},
    {cmAluminium, lyOpen, "400", 645, 64500, false},
    {cmAluminium, lyFourInPipe, "120", 200, 20000, false},
    {cmAluminium, lyFourInPipe, "150", 0, 0, false},
    // 1.3.6
    {cmCopper, lyOneCoreCableInAir, "1,5", 23, 2300, false},
    {cmCopper, lyOneCoreCableInAir, "240", 605, 60500, false},
    {cmCopper, lyOneCoreCableInAir, "300", 0, 0, false},
    {cmCopper, lyTwoCoreCableInGround, "185", 570, 57000, false},
    {cmCopper, lyTwoCoreCableInGround, "240", 0, 0, false},
    {cmCopper, lyFourCoreCableInGround, "185", 500, 46000, true},
    {cmCopper, lyFourCoreCableInAir, "240", 0, 0, false},
    // 1.3.7
    {cmAluminium, lyThreeCoreCableInGround, "2,5", 29, 2900, false},
    {cmAluminium, lyThreeCoreCableInGround, "185", 385, 38500, false},
    {cmAluminium, lyOneCoreCableInAir, "240", 465, 46500, false},
    {cmAluminium, lyTwoCoreCableInAir, "240", 0, 0, false},
    {cmAluminium, lyFourCoreCableInAir, "2,5", 19, 1748, false},
    {cmAluminium, lyFourCoreCableInAir, "1,5", 0, 0, false},
};

TEST(HeatingNormTest, ReadsTheNormsFigures) {
  for (const TCurrentCase& c : kCurrentCases) {
    SCOPED_TRACE(testing::Message() << NormTableNumber(c.Material, c.Laying) << ", column "
                                    << static_cast<int>(c.Laying) << ", " << c.Section);
    const auto current = PermissibleCurrent(c.Material, c.Laying, SectionIndex(c.Section));
    if (c.TableAmperes == 0) {
      EXPECT_FALSE(current.has_value());
      continue;
    }
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(current->TableAmperes, c.TableAmperes);
    EXPECT_EQ(current->CentiAmperes(), c.CentiAmperes);
    EXPECT_EQ(current->FactorByAnalogy, c.ByAnalogy);
  }
}

TEST(HeatingNormTest, HasNoFigurePastTheSections) {
  EXPECT_FALSE(PermissibleCurrent(cmCopper, lyOpen, kCrossSections.size()).has_value());
}

TEST(HeatingNormTest, NamesTheTableAndTheMedium) {
  EXPECT_EQ(NormTableNumber(cmCopper, lyThreeCoreInPipe), "1.3.4");
  EXPECT_EQ(NormTableNumber(cmAluminium, lyOpen), "1.3.5");
  EXPECT_EQ(NormTableNumber(cmCopper, lyFourCoreCableInAir), "1.3.6");
  EXPECT_EQ(NormTableNumber(cmAluminium, lyOneCoreCableInAir), "1.3.7");
  EXPECT_EQ(LayingMedium(lyFourCoreCableInGround), TMedium::mdGround);
  EXPECT_EQ(LayingMedium(lyTwoCoreCableInGround), TMedium::mdGround);
  EXPECT_EQ(LayingMedium(lyFourInPipe), TMedium::mdAir);
  EXPECT_EQ(LayingMedium(lyThreeCoreCableInAir), TMedium::mdAir);
}

TEST(HeatingNormTest, CorrectsForTheMediumsTemperature) {
  using enum TMedium;
  EXPECT_EQ(TemperatureFactorHundredths(mdAir, -5), 132);
  EXPECT_EQ(TemperatureFactorHundredths(mdAir, 50), 61);
  EXPECT_EQ(TemperatureFactorHundredths(mdGround, -5), 118);
  EXPECT_EQ(TemperatureFactorHundredths(mdGround, 50), 55);
  EXPECT_EQ(TemperatureFactorHundredths(mdAir, ReferenceTemperatureC(mdAir)), 100);
  EXPECT_EQ(TemperatureFactorHundredths(mdGround, ReferenceTemperatureC(mdGround)), 100);
  // Between two columns, the warmer one's.
  EXPECT_EQ(TemperatureFactorHundredths(mdAir, 26), 94);
  EXPECT_EQ(TemperatureFactorHundredths(mdAir, 29), 94);
  EXPECT_EQ(TemperatureFactorHundredths(mdGround, 16), 95);
  EXPECT_EQ(TemperatureFactorHundredths(mdAir, -4), 127);
  EXPECT_EQ(TemperatureFactorHundredths(mdAir, -6), std::nullopt);
  EXPECT_EQ(TemperatureFactorHundredths(mdGround, 51), std::nullopt);
}

// The table's rows for a conductor at +65 °C follow sqrt((65 − t) / (65 − t_ref)) to two decimals;
// a figure typed wrong in the data breaks this.
TEST(HeatingNormTest, TemperatureFactorsFollowTheNormsFormula) {
  for (const TMedium medium : {TMedium::mdAir, TMedium::mdGround}) {
    const double reference = ReferenceTemperatureC(medium);
    for (int t = -5; t <= 50; t += 5) {
      const long expected = std::lround(100 * std::sqrt((65.0 - t) / (65.0 - reference)));
      EXPECT_EQ(TemperatureFactorHundredths(medium, t), expected) << t << " °C";
    }
  }
}

}  // namespace
}  // namespace vd
