#include <gtest/gtest.h>

#include <cmath>
#include <compare>
#include <optional>
#include <string_view>

#include "sizing/ExactDecimal.h"
#include "sizing/ExactQuantity.h"

namespace vd {
namespace {

struct TReadCase {
  std::string_view Text;
  std::optional<TExactDecimal> Expected;
};

constexpr TReadCase kReadCases[] = {
    {"0,85", TExactDecimal{85, 2}},
    {"16", TExactDecimal{16, 0}},
    {"16,0", TExactDecimal{160, 1}},  // as typed: it is written back with its decimal
    {",5", TExactDecimal{5, 1}},
    {"5,", TExactDecimal{5, 0}},
    {"007", TExactDecimal{7, 0}},
    {"0000000000000000000000001", TExactDecimal{1, 0}},  // leading zeros hold no digit
    {"123456789012345678", TExactDecimal{123456789012345678, 0}},
    {"0,000000000000000001", TExactDecimal{1, 18}},
    {"1234567890123456789", std::nullopt},                           // 19 digits
    {"0,0000000000000000001", std::nullopt},                         // 19 decimals
    {"1,00000000000000000", TExactDecimal{100000000000000000, 17}},  // 18 digits fit as typed
    // Past 18 digits, the zeros that end the decimals hold nothing; any other digit is too many.
    {"1,0000000000000000000000", TExactDecimal{1, 0}},
    {"16,000000000000000001", std::nullopt},
    {"", std::nullopt},
    {",", std::nullopt},
    {"1.5", std::nullopt},  // not the format's separator
    {"1,2,3", std::nullopt},
    {"-1", std::nullopt},
    {"+1", std::nullopt},
    {" 1", std::nullopt},
    {"1e5", std::nullopt},
    {"١", std::nullopt},  // a digit of another script
};

TEST(ExactDecimalTest, ReadsTheTablesNumbersExactly) {
  for (const TReadCase& c : kReadCases) {
    SCOPED_TRACE(c.Text);
    const std::optional<TExactDecimal> read = ReadExactDecimal(c.Text, kTableNumberFormat);
    ASSERT_EQ(read.has_value(), c.Expected.has_value());
    if (!read) continue;
    EXPECT_EQ(read->Units, c.Expected->Units);
    EXPECT_EQ(read->Scale, c.Expected->Scale);
  }
}

TEST(ExactDecimalTest, ReadsAndWritesInTheFormatGiven) {
  constexpr TNumberFormat kPoint{U'.'};
  const std::optional<TExactDecimal> read = ReadExactDecimal("0.05", kPoint);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(ExactDecimalText(*read, kPoint), "0.05");
  EXPECT_EQ(ExactDecimalText(*read, kTableNumberFormat), "0,05");
  EXPECT_EQ(ExactDecimalText({160, 1}, kTableNumberFormat), "16,0");
  EXPECT_EQ(ExactDecimalText({25, 0}, kTableNumberFormat), "25");
  EXPECT_EQ(ExactDecimalText({0, 0}, kTableNumberFormat), "0");
}

TEST(ExactQuantityTest, ComparesWithoutRounding) {
  using std::strong_ordering;
  const TExactQuantity tenth = ExactOf(TExactDecimal{1, 1});
  // The double 0.1 lies just above one tenth; 0.5 is exact.
  EXPECT_EQ(CompareExactly(ExactOf(0.1), tenth), strong_ordering::greater);
  EXPECT_EQ(CompareExactly(ExactOf(0.5), ExactOf(TExactDecimal{50, 2})), strong_ordering::equal);
  EXPECT_EQ(CompareExactly(ExactOf(19.0), ExactOf(TExactDecimal{19, 0})), strong_ordering::equal);
  EXPECT_EQ(CompareExactly(ExactOf(std::nextafter(19.0, 0.0)), ExactOf(TExactDecimal{19, 0})),
            strong_ordering::less);
  // Far apart exponents: the smallest subnormal and a large decimal.
  EXPECT_EQ(CompareExactly(ExactOf(4.9e-324), ExactOf(TExactDecimal{1, 18})),
            strong_ordering::less);
  EXPECT_EQ(CompareExactly(ExactOf(1e300), ExactOf(TExactDecimal{999999999999999999, 0})),
            strong_ordering::greater);
  // Signs, and the two zeros.
  EXPECT_EQ(CompareExactly(ExactOf(-1.0), ExactOf(TExactDecimal{0, 0})), strong_ordering::less);
  EXPECT_EQ(CompareExactly(ExactOf(-2.0), ExactOf(-1.0)), strong_ordering::less);
  EXPECT_EQ(CompareExactly(ExactOf(-0.0), ExactOf(0.0)), strong_ordering::equal);
}

TEST(ExactQuantityTest, GivesTheNearestDouble) {
  constexpr double kTwo53 = 9007199254740992.0;
  // Halfway between two doubles: to the even one, unless anything lies below the half.
  EXPECT_EQ(NearestDouble({false, UInt128{(1ULL << 53) + 1}, 0, 0}), kTwo53);
  EXPECT_EQ(NearestDouble({false, UInt128{(1ULL << 53) + 3}, 0, 0}), kTwo53 + 4);
  EXPECT_EQ(NearestDouble({false, UInt128{(1ULL << 54) + 3}, -1, 0}), kTwo53 + 2);
  EXPECT_EQ(NearestDouble({false, UInt128{1}, -1, -1}), 0.1);
  EXPECT_EQ(NearestDouble({true, UInt128{3}, 0, -1}), -0.6);
  // A product of the norm's figures and an 18-digit factor: 27 × 0,92 × 0,61 × 0,333… A.
  const TExactQuantity product =
      Times(ExactOf(TExactDecimal{333333333333333333, 18}), 27ULL * 92 * 61);
  EXPECT_EQ(NearestDouble({product.Negative, product.Significand, product.TwoExponent - 4,
                           product.FiveExponent - 4}),
            5.0508);
  EXPECT_EQ(NearestDouble(ExactOf(0.0)), 0.0);
}

}  // namespace
}  // namespace vd
