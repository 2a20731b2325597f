#include "calc/DropLimit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "platform/number/DecimalSeparator.h"

namespace vd {
namespace {

struct LimitText {
  const char* text;
  const char* plain;  // nullptr: refused
};

class DropLimitText : public testing::TestWithParam<LimitText> {};

// Digits and one separator only, strictly between 0 and 100; taken in the plain form in which the
// window shows it and its file keeps it.
TEST_P(DropLimitText, IsTakenInPlainFormStrictlyBetween0And100) {
  SetDecimalSeparator(U',');
  const LimitText& c = GetParam();
  const std::optional<TDropLimit> limit = TDropLimit::FromText(c.text);
  ASSERT_EQ(limit.has_value(), c.plain != nullptr) << c.text;
  if (limit) {
    EXPECT_EQ(limit->Text(), c.plain);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DropLimitText,
    testing::Values(
        LimitText{"5", "5"}, LimitText{"2,5", "2,5"}, LimitText{"0,0001", "0,0001"},
        LimitText{"99,9", "99,9"},
        // Its nearest extended value is 100; its own is not.
        LimitText{"99,99999999999999999999999", "99,99999999999999999999999"},
        LimitText{",5", "0,5"}, LimitText{"5,", "5"}, LimitText{"00005", "5"},
        LimitText{"05,500", "5,5"}, LimitText{"0,50", "0,5"},
        // 63 zeros and 12: the plain form is short whatever the typed length.
        LimitText{"00000000000000000000000000000000000000000000000000000000000000012", "12"},
        LimitText{"0", nullptr}, LimitText{"0,000", nullptr}, LimitText{",", nullptr},
        LimitText{"100", nullptr},
        LimitText{"099,99999999999999999999999999999", "99,99999999999999999999999999999"},
        LimitText{"1E2", nullptr}, LimitText{"1e1", nullptr}, LimitText{"1e-400", nullptr},
        LimitText{"-5", nullptr}, LimitText{"+7", nullptr}, LimitText{" 6 ", nullptr},
        LimitText{"6 ", nullptr}, LimitText{"", nullptr}, LimitText{"5,5,", nullptr},
        LimitText{"5.5", nullptr}, LimitText{"５", nullptr}));

// A plain form longer than the file keeps is refused for its length, not cut into another limit.
TEST(DropLimit, TellsALimitTooLongFromNoLimit) {
  SetDecimalSeparator(U',');
  const std::string longest = "1," + std::string(TDropLimit::kMaxChars - 2, '7');
  EXPECT_EQ(TDropLimit::FromText(longest)->Text(), longest);
  EXPECT_EQ(std::get<TLimitRefusal>(TDropLimit::Read(longest + "7")), TLimitRefusal::lrTooLong);
  EXPECT_EQ(std::get<TLimitRefusal>(TDropLimit::Read(longest + "x")), TLimitRefusal::lrNotALimit);
  EXPECT_EQ(std::get<TLimitRefusal>(TDropLimit::Read("1" + longest)), TLimitRefusal::lrTooLong);
  EXPECT_EQ(std::get<TLimitRefusal>(TDropLimit::Read("100" + longest)), TLimitRefusal::lrNotALimit);
  // Trailing zeros do not count.
  EXPECT_EQ(TDropLimit::FromText(longest + "000")->Text(), longest);
}

// Under a full stop the full stop is the separator and the comma is refused.
TEST(DropLimit, TakesThePlatformsSeparator) {
  SetDecimalSeparator(U'.');
  EXPECT_EQ(TDropLimit::FromText(".50")->Text(), "0.5");
  EXPECT_FALSE(TDropLimit::FromText("0,5"));
  SetDecimalSeparator(U',');
}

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
  EXPECT_TRUE(TDropLimit::FromText("6,250")->Admits(0.0625));
  EXPECT_TRUE(exact.Admits(0));
  EXPECT_TRUE(exact.Admits(-0.5));
}

}  // namespace
}  // namespace vd
