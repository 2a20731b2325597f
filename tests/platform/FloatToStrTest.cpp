/*
 * Checks the text that FloatToStr writes for a long double: digits, rounding, the choice between
 * fixed and scientific form, the decimal separator and the names of non-numbers. Each test sets
 * the separator through SeparatorScope before writing, since the expected texts depend on it. The
 * last test also reads the text back with TryStrToFloat.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "SeparatorScope.h"
#include "platform/NumberText.h"

namespace vd {
namespace {

// A double or float literal widens with its own rounding error, while an L literal is rounded to
// long double directly; the suffix therefore matters near a tie.
struct Case {
  long double value;
  const char* text;
};

TEST(FloatToStr, WritesFifteenDigitsInFixedOrScientificFormWithAComma) {
  const SeparatorScope comma(U',');
  // Zero loses its minus sign. In these cases the fixed form runs from 0,0001 to below 1E15,
  // judged after rounding: 999999999999999.4 stays fixed, but 999999999999999.5 rounds up to 1E15.
  const Case cases[] = {
      {0, "0"},
      {-0.0L, "0"},
      {12.5, "12,5"},
      {1200, "1200"},
      {-7, "-7"},
      {100, "100"},
      {0.5, "0,5"},
      {0.0001, "0,0001"},
      {0.001, "0,001"},
      {0.00003, "3E-5"},
      {-0.00003, "-3E-5"},
      {0.000123, "0,000123"},
      {0.0000123, "1,23E-5"},
      {1e15L, "1E15"},
      {1e14L, "100000000000000"},
      {999999999999999, "999999999999999"},
      {1.5e20L, "1,5E20"},
      {1e100, "1E100"},
      {-1e-100, "-1E-100"},
      {123456789012345678.0L, "1,23456789012346E17"},
      {1.0L / 3, "0,333333333333333"},
      {2.0L / 3, "0,666666666666667"},
      {-2.0L / 3, "-0,666666666666667"},
      {0.9f, "0,899999976158142"},  // a single widened shows its own digits
      {0.1f, "0,100000001490116"},
      {0.1, "0,1"},
      {7.040000181, "7,040000181"},
      // Rounding to 15 digits decides the form.
      {0.0000999999999999999995L, "0,0001"},
      {0.0000999999999999995L, "9,99999999999995E-5"},
      {999999999999999.4, "999999999999999"},
      {999999999999999.5, "1E15"},
      {9.999999999999995e20L, "1E21"},
      // Exact ties at the 15th digit go away from zero, whatever the parity.
      {123456789012344.5, "123456789012345"},
      {123456789012345.5, "123456789012346"},
      {-123456789012344.5, "-123456789012345"},
      {999999999999998.5, "999999999999999"},
      {123456789.0L / 1024, "120563,270507813"},  // exactly 120563.2705078125
      {123456789012344500000.0L, "1,23456789012345E20"},
      // Just below a tie is no tie.
      {std::nextafter(123456789012344.5L, 0.0L), "123456789012344"},
      {std::numeric_limits<long double>::max(), "1,18973149535723E4932"},
      {std::numeric_limits<long double>::denorm_min(), "3,64519953188247E-4951"},
      {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << double(c.value);
}

TEST(FloatToStr, UsesTheSeparatorThatIsSet) {
  {
    const SeparatorScope stop(U'.');
    EXPECT_EQ(FloatToStr(12.5), "12.5");
    EXPECT_EQ(FloatToStr(-0.00125), "-0.00125");
    EXPECT_EQ(FloatToStr(1.5e-7), "1.5E-7");
    EXPECT_EQ(FloatToStr(1200), "1200");
  }
  {
    // A separator outside ASCII takes more than one byte in the text.
    const SeparatorScope arabic(U'\u066B');
    EXPECT_EQ(FloatToStr(2.5),
              "2\u066B"
              "5");
  }
}

TEST(FloatToStr, NamesTheValuesThatAreNoNumbers) {
  const SeparatorScope comma(U',');
  EXPECT_EQ(FloatToStr(std::numeric_limits<long double>::infinity()), "INF");
  EXPECT_EQ(FloatToStr(-std::numeric_limits<long double>::infinity()), "-INF");
  EXPECT_EQ(FloatToStr(std::numeric_limits<long double>::quiet_NaN()), "NAN");
}

// Over random doubles of every magnitude: the text is read back without error, lies within half
// a unit of the 15th digit, and is a fixed point of writing after reading.
TEST(FloatToStr, ReadsBackWithinFifteenDigits) {
  // The fixed seed gives the same values on every run.
  std::mt19937_64 random(20240601);
  int checked = 0;
  for (int i = 0; i < 4000; ++i) {
    // Alternates the separator; the text is written and read back under the same one.
    const SeparatorScope separator(i % 2 == 0 ? U',' : U'.');
    // Random bits spread over all exponents. About 1 pattern in 2048 is an infinity or NaN, so
    // some two of the 4000 are skipped.
    const double x = std::bit_cast<double>(random());
    if (!std::isfinite(x)) continue;
    ++checked;
    const std::string text = FloatToStr(x);
    long double back = 0;
    ASSERT_TRUE(TryStrToFloat(text, back)) << text;
    const long double error = std::fabs(back - static_cast<long double>(x));
    // Half a unit of the 15th digit weighs most when the leading digit is 1: 0.5e-14, or 5e-15 of
    // the value. The small excess leaves room for rounding in reading back.
    EXPECT_LE(error, 5.0001e-15L * std::fabs(static_cast<long double>(x))) << text;
    EXPECT_EQ(FloatToStr(back), text);
    // A normal double keeps 15 significant digits, so narrowing the value read must not change its
    // text.
    EXPECT_EQ(FloatToStr(static_cast<double>(back)), text);
  }
  // Guards against a loop that passes because it skipped nearly everything.
  EXPECT_GT(checked, 3900);
}

}  // namespace
}  // namespace vd
