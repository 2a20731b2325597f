/*
 * Checks the step from extended values down to stored doubles and singles, and the division that
 * raises errors. A store rounds once, lets underflow pass as zero or a subnormal, and throws where
 * the plain narrowing would give an infinity or a NaN. The error tests run the call inside a
 * helper that turns the exception into its kind, which is then compared with a table. Values at
 * the limits are built in extended precision, so that they are still finite and exact when the
 * store receives them.
 */
#include "platform/number/FloatMath.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "ExtendedBits.h"
#include "platform/number/BitCopy.h"
#include "platform/number/PlatformError.h"

namespace vd {
namespace {

const Extended kInf = Extended::Infinity();
const Extended kNaN = Extended::NaN();

// Returns the kind of the platform error that f throws; an exception of another type passes
// through and fails the test. Without a throw it records a failure and returns ekConvert, which no
// case here expects, so the comparison fails as well.
template <typename F>
TErrorKind KindThrownBy(F f) {
  try {
    f();
  } catch (const EPlatformError& e) {
    return e.Kind();
  }
  ADD_FAILURE() << "no error";
  return TErrorKind::ekConvert;
}

TEST(FloatMath, StoreDoubleRoundsOnceToNearestEven) {
  // 1 + 2^-53 is a tie between 1 and the next double: ties go to the even significand.
  EXPECT_EQ(BitCopy<std::uint64_t>(StoreDouble(Extended(1) + 0x1p-53)),
            BitCopy<std::uint64_t>(1.0));
  // 3 * 2^-53 is one and a half double steps above 1, a tie between 1 + 2^-52 (odd) and 1 + 2^-51
  // (even).
  EXPECT_EQ(StoreDouble(Extended(1) + 0x3p-53), 1.0 + 0x1p-51);
  EXPECT_EQ(StoreDouble(-0.0), 0.0);
  EXPECT_TRUE(std::signbit(StoreDouble(-0.0)));
  // Underflow passes silently.
  EXPECT_EQ(StoreDouble(PowerOfTwo(-1100)), 0.0);
  EXPECT_EQ(StoreDouble(PowerOfTwo(-1060)), 0x1p-1060);
  // The largest double, and values that round down to it, are stored.
  EXPECT_EQ(StoreDouble(DBL_MAX), DBL_MAX);
  // Doubles step by 2^971 at the top, so 2^969 is a quarter step and rounds back down. For singles
  // the step is 2^104 and 2^102 plays the same part.
  EXPECT_EQ(StoreDouble(Extended(DBL_MAX) + 0x1p969), DBL_MAX);
}

TEST(FloatMath, StoreSingleRoundsOnceToNearestEven) {
  EXPECT_EQ(StoreSingle(Bits(0x3FFE, 0xE666666666666666)), 0.89999997615814208984375f);
  EXPECT_EQ(StoreSingle(Extended(1) + 0x1p-24), 1.0f);
  EXPECT_EQ(StoreSingle(Extended(FLT_MAX) + 0x1p102), FLT_MAX);
  EXPECT_EQ(StoreSingle(-Extended(FLT_MAX)), -FLT_MAX);
  EXPECT_EQ(StoreSingle(PowerOfTwo(-160)), 0.0f);
}

TEST(FloatMath, StoresBeyondTheRangeOrOfNonNumbersAreErrors) {
  // Half a step above the largest value is a tie, and since that value has an odd significand the
  // even neighbour lies beyond the range: the smallest sum that overflows.
  const Extended past_double = Extended(DBL_MAX) + 0x1p970;  // the tie
  const Extended past_single = Extended(FLT_MAX) + 0x1p103;
  struct Case {
    const char* name;
    bool single;
    Extended value;
    TErrorKind kind;
  } const cases[] = {
      {"double tie above max", false, past_double, TErrorKind::ekOverflow},
      {"double negative", false, -Extended(1e308) * 10, TErrorKind::ekOverflow},
      {"double inf", false, kInf, TErrorKind::ekOverflow},
      {"double nan", false, kNaN, TErrorKind::ekInvalidOp},
      {"single tie above max", true, past_single, TErrorKind::ekOverflow},
      {"single 1e39", true, 1e39, TErrorKind::ekOverflow},
      {"single -1e39", true, -1e39, TErrorKind::ekOverflow},
      {"single 1e300", true, 1e300, TErrorKind::ekOverflow},
      {"single nan", true, kNaN, TErrorKind::ekInvalidOp},
  };
  for (const auto& c : cases) {
    const TErrorKind kind = c.single ? KindThrownBy([&] { StoreSingle(c.value); })
                                     : KindThrownBy([&] { StoreDouble(c.value); });
    EXPECT_EQ(kind, c.kind) << c.name;
  }
  try {
    // The product 1e400 fits the extended range, so the error comes from the store and not from
    // the multiplication.
    StoreDouble(Extended(1e200) * 1e200);
    ADD_FAILURE() << "no error";
  } catch (const EPlatformError& e) {
    EXPECT_EQ(e.Message(), "Floating point overflow");
  }
}

TEST(FloatMath, DivideKeepsExtendedPrecisionAndRaisesTheArithmeticErrors) {
  EXPECT_EQ(Divide(1, 3), Bits(0x3FFD, 0xAAAAAAAAAAAAAAAB));
  // Storing one third as a double drops its low bits, and widening it again does not bring them
  // back.
  EXPECT_NE(Extended(StoreDouble(Divide(1, 3))), Divide(1, 3));
  EXPECT_EQ(Divide(-6, 2), -3);
  EXPECT_EQ(Divide(0, 5), 0);

  // A zero divisor is a zero-divide error for a non-zero dividend but an invalid operation for a
  // zero one, whatever the signs of the zeros. The last row doubles the largest value, so a finite
  // quotient that overflows is an error too, not an infinity.
  struct Case {
    const char* name;
    Extended dividend;
    Extended divisor;
    TErrorKind kind;
  } const cases[] = {
      {"non-zero by zero", 5, 0, TErrorKind::ekZeroDivide},
      {"negative by minus zero", -5, -0.0, TErrorKind::ekZeroDivide},
      {"zero by zero", 0, 0, TErrorKind::ekInvalidOp},
      {"minus zero by zero", -0.0, 0, TErrorKind::ekInvalidOp},
      {"nan dividend", kNaN, 1, TErrorKind::ekInvalidOp},
      {"inf by inf", kInf, kInf, TErrorKind::ekInvalidOp},
      {"beyond extended", kLargestExtended, 0.5, TErrorKind::ekOverflow},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KindThrownBy([&] { Divide(c.dividend, c.divisor); }), c.kind) << c.name;
}

}  // namespace
}  // namespace vd
