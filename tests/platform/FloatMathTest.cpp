/*
 * Checks the narrowing of long double values to double and single, and division in extended
 * precision. Values near a rounding tie or a range limit are passed in, and either the stored
 * result is compared or the kind of the thrown EPlatformError, which KindThrownBy extracts. The
 * expected values rely on long double having more precision and range than double.
 */
#include "platform/FloatMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/PlatformError.h"

namespace vd {
namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// Runs f and gives the kind of the error it throws. Without an error the test has already failed,
// and ekConvert only serves as a return value that no case here expects.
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
  EXPECT_EQ(std::bit_cast<std::uint64_t>(StoreDouble(1.0L + 0x1p-53L)),
            std::bit_cast<std::uint64_t>(1.0));
  // Midway between 1 + 2^-52 and 1 + 2^-51; the second has the even significand, so this tie goes
  // up.
  EXPECT_EQ(StoreDouble(1.0L + 0x3p-53L), 1.0 + 0x1p-51);
  EXPECT_EQ(StoreDouble(-0.0L), 0.0);
  // -0.0 compares equal to 0.0, so only the sign bit shows that the sign was kept.
  EXPECT_TRUE(std::signbit(StoreDouble(-0.0L)));
  // Underflow passes silently.
  EXPECT_EQ(StoreDouble(0x1p-1100L), 0.0);
  // Below the normal range but a single bit above 2^-1074, so a subnormal double holds it exactly.
  EXPECT_EQ(StoreDouble(0x1p-1060L), 0x1p-1060);
  // The largest double, and values that round down to it, are stored.
  EXPECT_EQ(StoreDouble(static_cast<long double>(DBL_MAX)), DBL_MAX);
  // Doubles just below the maximum are 2^971 apart; 2^969 is a quarter step and rounds back down.
  EXPECT_EQ(StoreDouble(static_cast<long double>(DBL_MAX) + 0x1p969L), DBL_MAX);
}

TEST(FloatMath, StoreSingleRoundsOnceToNearestEven) {
  EXPECT_EQ(StoreSingle(0.9L), 0.89999997615814208984375f);
  EXPECT_EQ(StoreSingle(1.0L + 0x1p-24L), 1.0f);
  EXPECT_EQ(StoreSingle(static_cast<long double>(FLT_MAX) + 0x1p102L), FLT_MAX);
  EXPECT_EQ(StoreSingle(-static_cast<long double>(FLT_MAX)), -FLT_MAX);
  EXPECT_EQ(StoreSingle(0x1p-160L), 0.0f);
}

TEST(FloatMath, StoresBeyondTheRangeOrOfNonNumbersAreErrors) {
  // Half a step above DBL_MAX. Its significand is odd, so the tie rounds up to 2^1024, which is
  // out of range. The single below does the same at 2^128.
  const long double past_double = static_cast<long double>(DBL_MAX) + 0x1p970L;  // the tie
  const long double past_single = static_cast<long double>(FLT_MAX) + 0x1p103L;
  // An infinity counts as overflow, while a NaN is an invalid operation.
  struct Case {
    const char* name;
    bool single;
    long double value;
    TErrorKind kind;
  } const cases[] = {
      {"double tie above max", false, past_double, TErrorKind::ekOverflow},
      {"double negative", false, -1e309L, TErrorKind::ekOverflow},
      {"double inf", false, kInf, TErrorKind::ekOverflow},
      {"double nan", false, kNaN, TErrorKind::ekInvalidOp},
      {"single tie above max", true, past_single, TErrorKind::ekOverflow},
      {"single 1e39", true, 1e39L, TErrorKind::ekOverflow},
      {"single -1e39", true, -1e39L, TErrorKind::ekOverflow},
      {"single 1e300", true, 1e300L, TErrorKind::ekOverflow},
      {"single nan", true, kNaN, TErrorKind::ekInvalidOp},
  };
  for (const auto& c : cases) {
    const TErrorKind kind = c.single ? KindThrownBy([&] { StoreSingle(c.value); })
                                     : KindThrownBy([&] { StoreDouble(c.value); });
    EXPECT_EQ(kind, c.kind) << c.name;
  }
  try {
    StoreDouble(1e400L);
    ADD_FAILURE() << "no error";
  } catch (const EPlatformError& e) {
    EXPECT_EQ(e.Message(), "Floating point overflow");
  }
}

TEST(FloatMath, DivideKeepsExtendedPrecisionAndRaisesTheArithmeticErrors) {
  EXPECT_EQ(Divide(1.0L, 3.0L), 1.0L / 3.0L);
  // Shows that the quotient was not rounded to double on the way: storing 1/3 as a double loses
  // bits that Divide keeps.
  EXPECT_NE(static_cast<long double>(StoreDouble(Divide(1.0L, 3.0L))), Divide(1.0L, 3.0L));
  EXPECT_EQ(Divide(-6.0L, 2.0L), -3.0L);
  EXPECT_EQ(Divide(0.0L, 5.0L), 0.0L);

  // With a zero divisor of either sign the dividend decides the kind: non-zero is a division by
  // zero, zero is an invalid operation.
  struct Case {
    const char* name;
    long double dividend;
    long double divisor;
    TErrorKind kind;
  } const cases[] = {
      {"non-zero by zero", 5.0L, 0.0L, TErrorKind::ekZeroDivide},
      {"negative by minus zero", -5.0L, -0.0L, TErrorKind::ekZeroDivide},
      {"zero by zero", 0.0L, 0.0L, TErrorKind::ekInvalidOp},
      {"minus zero by zero", -0.0L, 0.0L, TErrorKind::ekInvalidOp},
      {"nan dividend", kNaN, 1.0L, TErrorKind::ekInvalidOp},
      {"inf by inf", kInf, kInf, TErrorKind::ekInvalidOp},
      {"beyond extended", LDBL_MAX, 0.5L, TErrorKind::ekOverflow},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KindThrownBy([&] { Divide(c.dividend, c.divisor); }), c.kind) << c.name;
}

}  // namespace
}  // namespace vd
