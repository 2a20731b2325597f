#include "calc/VerdictPercent.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/number/DecimalSeparator.h"

namespace vd {
namespace {

class VerdictPercentTest : public testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator(U','); }
};

std::string Percent(double fraction, TVerdict verdict, const char* precision, const char* limit) {
  return VerdictPercentText(fraction, verdict, precision, *TDropLimit::FromText(limit));
}

TEST_F(VerdictPercentTest, WritesTheExactPercent) {
  EXPECT_EQ(ExactPercentText(0.0625), "6,25");
  EXPECT_EQ(ExactPercentText(0.05), "5,000000000000000277555756156289135105907917022705078125");
  EXPECT_EQ(ExactPercentText(0), "0");
  EXPECT_EQ(ExactPercentText(3), "300");
  // The smallest subnormal: 100 × 2^-1074 = 5^1074 / 10^1072.
  const std::string tiny = ExactPercentText(std::nextafter(0.0, 1.0));
  EXPECT_EQ(tiny.substr(0, 6), "0,0000");
  EXPECT_EQ(tiny.size(), 2u + 1072u);
  EXPECT_EQ(tiny.back(), '5');
}

// Only where the chosen decimals read on the wrong side of the limit.
TEST_F(VerdictPercentTest, AddsDecimalsOnlyWhereTheVerdictIsHidden) {
  const auto exceeds = TVerdict::vdExceeds;
  const auto within = TVerdict::vdWithin;
  // Shown as the main window shows it.
  EXPECT_EQ(Percent(0.0472, within, "2", "5"), "4,72");
  EXPECT_EQ(Percent(0.0472, exceeds, "2", "3"), "4,72");
  EXPECT_EQ(Percent(0.05, within, "2", "5,1"), "5");
  // Exceeding, but shown as the limit or below it.
  EXPECT_EQ(Percent(0.050004, exceeds, "2", "5"), "5,0004");
  EXPECT_EQ(Percent(0.050004, exceeds, "0", "5"), "5,0004");
  EXPECT_EQ(Percent(0.0500049, exceeds, "2", "5,00045"), "5,0005");
  EXPECT_EQ(Percent(0.04714, exceeds, "2", "4,712"), "4,714");
  // The nearest double to 0.05 lies above it: only its 18th decimal tells.
  EXPECT_EQ(Percent(0.05, exceeds, "2", "5"), "5,0000000000000003");
  // Within, but shown above the limit.
  EXPECT_EQ(Percent(0.047155, within, "2", "4,716"), "4,716");
  EXPECT_EQ(Percent(0.047155, within, "2", "4,71551"), "4,7155");
  // A failed trial and a refused precision keep their texts.
  EXPECT_EQ(Percent(0.05, TVerdict::vdFailed, "2", "5"), "5");
  EXPECT_EQ(Percent(0.05, exceeds, "x", "5"), "'x' is not a valid integer value");
}

}  // namespace
}  // namespace vd
