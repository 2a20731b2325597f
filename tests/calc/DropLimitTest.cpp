#include "calc/DropLimit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/number/DecimalSeparator.h"

namespace vd {
namespace {

struct LimitText {
  const char* text;
  bool accepted;
};

class DropLimitText : public testing::TestWithParam<LimitText> {};

TEST_P(DropLimitText, IsAcceptedStrictlyBetween0And100) {
  SetDecimalSeparator(U',');
  const LimitText& c = GetParam();
  const std::optional<TDropLimit> limit = TDropLimit::FromText(c.text);
  EXPECT_EQ(limit.has_value(), c.accepted);
  if (limit) {
    EXPECT_EQ(limit->Text(), c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, DropLimitText,
                         testing::Values(LimitText{"5", true}, LimitText{"2,5", true},
                                         LimitText{"0,0001", true}, LimitText{"99,9", true},
                                         // Its nearest extended value is 100; its own is not.
                                         LimitText{"99,99999999999999999999999", true},
                                         LimitText{"0", false}, LimitText{",", false},
                                         LimitText{"100", false}, LimitText{"1E2", false},
                                         LimitText{"-5", false}, LimitText{"", false},
                                         LimitText{"5,5,", false}, LimitText{"5.5", false}));

// The stored fraction and the typed percentage are compared as the numbers they are.
TEST(DropLimit, ComparesWithoutRounding) {
  SetDecimalSeparator(U',');
  const TDropLimit exact = *TDropLimit::FromText("6,25");
  EXPECT_TRUE(exact.Admits(0.0625));
  EXPECT_FALSE(exact.Admits(std::nextafter(0.0625, 1.0)));
  // The double nearest to 0.05 lies a little above it.
  EXPECT_FALSE(TDropLimit::FromText("5")->Admits(0.05));
  EXPECT_TRUE(TDropLimit::FromText("5")->Admits(std::nextafter(0.05, 0.0)));
  // Ties of the nearest extended value are decided by the typed digits.
  EXPECT_FALSE(TDropLimit::FromText("6,2499999999999999999999")->Admits(0.0625));
  EXPECT_TRUE(TDropLimit::FromText("6,2500000000000000000001")->Admits(0.0625));
  EXPECT_TRUE(TDropLimit::FromText("625E-2")->Admits(0.0625));
  EXPECT_TRUE(exact.Admits(0));
  EXPECT_TRUE(exact.Admits(-0.5));
}

}  // namespace
}  // namespace vd
