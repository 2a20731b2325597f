/*
 * Checks RoundTo, whose second argument is a power of ten: -2 rounds to hundredths, 2 to hundreds.
 * The first test compares results bit for bit, the second reads them as text through FloatToStr,
 * and the last expects EPlatformError once the scaled value leaves the signed 64-bit range.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "SeparatorScope.h"
#include "platform/number/BitCopy.h"
#include "platform/number/NumberText.h"
#include "platform/number/PlatformError.h"

namespace vd {
namespace {

std::uint64_t Bits(double value) { return BitCopy<std::uint64_t>(value); }

TEST(RoundTo, DecidesHalvesByTheStoredBinaryValuesAndTiesToEven) {
  // -0.5 must give plus zero, which a plain double comparison could not tell from minus zero. 1250
  // at digit 2 is 12.5 hundreds and ties to the even 12, while 13.5 goes to 14. 0.375 is exact in
  // binary yet must give 0.37, so rounding an exact 37.5 to even would fail that row.
  const struct {
    double value;
    int digit;
    double rounded;
  } cases[] = {
      {0.5, 0, 0},
      {1.5, 0, 2},
      {2.5, 0, 2},
      {3.5, 0, 4},
      {-0.5, 0, 0},
      {-2.5, 0, -2},
      {-3.5, 0, -4},
      {0.25, -1, 0.2},
      {0.45, -1, 0.4},
      {0.125, -2, 0.12},
      {0.135, -2, 0.14},
      {0.375, -2, 0.37},
      {2.675, -2, 2.67},
      {1.005, -2, 1},
      {99.995, -2, 100},
      {10.3937, -2, 10.39},
      {-10.3937, -2, -10.39},

      {1234.5678, 0, 1235},
      {0.0001234, -3, 0},
      {9.2e18, 0, 9.2e18},
      {-9223372036854775808.0, 0, -9223372036854775808.0},
      {1250, 2, 1200},
      {1350, 2, 1400},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Bits(RoundTo(c.value, c.digit)), Bits(c.rounded)) << c.value << " at " << c.digit;
}

TEST(RoundTo, GivesTheDisplayedDecimals) {
  const SeparatorScope comma(U',');
  EXPECT_EQ(FloatToStr(RoundTo(10.39370078740157, -3)), "10,394");
  EXPECT_EQ(FloatToStr(RoundTo(8.000000001, -2)), "8");
  EXPECT_EQ(FloatToStr(RoundTo(7.040000180528433, -9)), "7,040000181");
  EXPECT_EQ(FloatToStr(RoundTo(0.1 + 0.2, -9)), "0,3");
  EXPECT_EQ(FloatToStr(RoundTo(1.0 / 3, -9)), "0,333333333");
}

TEST(RoundTo, IsAnInvalidOperationBeyondTheSixtyFourBitRange) {
  // The limit binds the scaled value: 1e10 fits by itself, but at digit -9 it becomes 1e19, above
  // 2^63 - 1.
  const struct {
    double value;
    int digit;
  } cases[] = {
      {9223372036854775808.0, 0},  // 2^63
      {1e19, 0},
      {-1e19, 0},
      {1e10, -9},
      {-9.3e12, -6},
  };
  for (const auto& c : cases) {
    try {
      RoundTo(c.value, c.digit);
      ADD_FAILURE() << "no error for " << c.value << " at " << c.digit;
    } catch (const EPlatformError& e) {
      EXPECT_EQ(e.Kind(), TErrorKind::ekInvalidOp) << c.value;
      EXPECT_EQ(e.Message(), "Invalid floating point operation");
    }
  }
}

}  // namespace
}  // namespace vd
