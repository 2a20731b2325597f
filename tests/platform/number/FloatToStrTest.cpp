/*
 * Checks how extended values are written as text: at most 15 significant digits, in fixed or
 * scientific form, with the decimal separator that is currently set. Tables pin exact texts where
 * rounding or the choice of form is delicate. A random test then closes the loop by parsing the
 * written text and writing it again. Writer and parser share the separator setting, so a scope
 * object has to be alive around both calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "ExtendedBits.h"
#include "SeparatorScope.h"
#include "platform/number/BitCopy.h"
#include "platform/number/NumberText.h"

namespace vd {
namespace {

// The value is extended, so a literal such as 0.1 arrives as the widened double with its error,
// while Bits gives values that no double can hold.
struct Case {
  Extended value;
  const char* text;
};

TEST(FloatToStr, WritesFifteenDigitsInFixedOrScientificFormWithAComma) {
  const SeparatorScope comma(U',');
  // In these rows the fixed form runs from 0.0001 up to below 1E15, measured after rounding:
  // 999999999999999.5 rounds to 16 digits and so becomes 1E15. Trailing zeros are dropped, and
  // minus zero loses its sign.
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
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
      {1e15, "1E15"},
      {1e14, "100000000000000"},
      {999999999999999, "999999999999999"},
      {1.5e20, "1,5E20"},
      {1e100, "1E100"},
      {-1e-100, "-1E-100"},
      {123456789012345678.0, "1,23456789012346E17"},
      {Extended(1) / 3, "0,333333333333333"},
      {Extended(2) / 3, "0,666666666666667"},
      {Extended(-2) / 3, "-0,666666666666667"},
      {0.9f, "0,899999976158142"},  // a single widened shows its own digits
      {0.1f, "0,100000001490116"},
      {0.1, "0,1"},
      {7.040000181, "7,040000181"},
      // Rounding to 15 digits decides the form.
      {Bits(0x3FF1, 0xD1B71758E21964E0),  // 0.0000999999999999999995
       "0,0001"},
      {Bits(0x3FF1, 0xD1B71758E2183E06),  // 0.0000999999999999995
       "9,99999999999995E-5"},
      {999999999999999.4, "999999999999999"},
      {999999999999999.5, "1E15"},
      {Bits(0x4044, 0xD8D726B7177A617C),  // 9.999999999999995e20
       "1E21"},
      // Exact ties at the 15th digit go away from zero, whatever the parity.
      {123456789012344.5, "123456789012345"},
      {123456789012345.5, "123456789012346"},
      {-123456789012344.5, "-123456789012345"},
      {999999999999998.5, "999999999999999"},
      {Extended(123456789) / 1024, "120563,270507813"},  // exactly 120563.2705078125
      {Bits(0x4041, 0xD629D3F025E48DE4),                 // 123456789012344500000
       "1,23456789012345E20"},
      // Just below a tie is no tie.
      {Bits(0x402D, 0xE0910C1BBEF0FFFF), "123456789012344"},
      {kLargestExtended, "1,18973149535723E4932"},
      {Bits(0, 1), "3,64519953188247E-4951"},
      {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.value.ToDouble();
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
    // This separator takes two bytes in UTF-8, so the writer must put out an encoded character and
    // not a single byte.
    const SeparatorScope arabic(U'\u066B');
    EXPECT_EQ(FloatToStr(2.5),
              "2\u066B"
              "5");
  }
}

TEST(FloatToStr, NamesTheValuesThatAreNoNumbers) {
  const SeparatorScope comma(U',');
  EXPECT_EQ(FloatToStr(Extended::Infinity()), "INF");
  EXPECT_EQ(FloatToStr(Extended::Infinity(true)), "-INF");
  EXPECT_EQ(FloatToStr(Extended::NaN()), "NAN");
}

// Over random doubles of every magnitude: the text is read back without error, lies within half
// a unit of the 15th digit, and is a fixed point of writing after reading.
TEST(FloatToStr, ReadsBackWithinFifteenDigits) {
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 random(20240601);
  int checked = 0;
  for (int i = 0; i < 4000; ++i) {
    const SeparatorScope separator(i % 2 == 0 ? U',' : U'.');
    // Raw bits spread the values over the whole exponent range. An exponent field of all ones,
    // about 1 in 2048, is an infinity or a NaN and is skipped, so the bound of 3900 at the end
    // leaves ample room.
    const double x = BitCopy<double>(random());
    if (!std::isfinite(x)) continue;
    ++checked;
    const std::string text = FloatToStr(x);
    Extended back;
    ASSERT_TRUE(TryStrToFloat(text, back)) << text;
    const Extended error = Abs(back - x);
    // With 15 digits, half a unit of the last one is 5e-15 relative to a value whose leading
    // digits are 1.000, and less for larger ones. The extra 0.0001 covers the rounding of the
    // parse and of the subtraction.
    EXPECT_LE(error, Extended(5.0001e-15) * Abs(x)) << text;
    EXPECT_EQ(FloatToStr(back), text);
    // Narrowing to double must not change the text, since a normal double carries at least 15
    // decimal digits.
    EXPECT_EQ(FloatToStr(back.ToDouble()), text);
  }
  EXPECT_GT(checked, 3900);
}

}  // namespace
}  // namespace vd
