// The x87 results that the arithmetic rests on, as fixed bits, so that every target checks
// them (on x86 the oracle tests compare with the unit itself on millions of operands).
#include "platform/number/Extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "ExtendedBits.h"

namespace vd {
namespace {

// The table is built from these constants, so they have to be ready before the tests run; a plain
// integer converts to the extended type exactly.
const Extended kOne = 1;
// An exponent field of 1 with just the top significand bit set is 2^-16382. With a field of 0 the
// scale stays the same, so a lone lowest bit is 2^-16382 * 2^-63 = 2^-16445.
const Extended kSmallestNormal = Bits(0x0001, 0x8000000000000000);
const Extended kSmallestSubnormal = Bits(0x0000, 1);

struct Case {
  const char* name;
  Extended actual;
  Extended expected;
};

TEST(Extended, RoundsEachOperationOnceToNearestEvenWithGradualUnderflow) {
  // Extended values step by 2^-63 just above 1 and by 2^-64 just below it, so adding 2^-64 or
  // subtracting 2^-65 is exactly half a step. At the top of the range the step is 2^(16383-63) =
  // 2^16320, which makes 2^16319 the tie and 2^16318 a quarter step.
  const Case cases[] = {
      {"tie below one, to even", kOne + PowerOfTwo(-64), kOne},
      {"tie above odd, up to even", (kOne + PowerOfTwo(-63)) + PowerOfTwo(-64),
       Bits(0x3FFF, 0x8000000000000002)},
      {"tie below, to the power of two", kOne - PowerOfTwo(-65), kOne},
      {"half the smallest normal", kSmallestNormal / 2, Bits(0x0000, 0x4000000000000000)},
      {"half the smallest subnormal, to zero", kSmallestSubnormal / 2, Bits(0x0000, 0)},
      {"three halves of it, to even", (kSmallestSubnormal * 3) / 2, Bits(0x0000, 2)},
      {"normal minus subnormal", kSmallestNormal - kSmallestSubnormal,
       Bits(0x0000, 0x7FFFFFFFFFFFFFFF)},
      {"rounds up into the normals", kSmallestNormal * (kOne - PowerOfTwo(-64)), kSmallestNormal},
      {"largest doubled", kLargestExtended * 2, Extended::Infinity()},
      {"largest plus half a step, a tie to odd", kLargestExtended + PowerOfTwo(16319),
       Extended::Infinity()},
      {"largest plus a quarter step", kLargestExtended + PowerOfTwo(16318), kLargestExtended},
      {"one third", kOne / 3, Bits(0x3FFD, 0xAAAAAAAAAAAAAAAB)},
      {"two thirds", Extended(2) / 3, Bits(0x3FFE, 0xAAAAAAAAAAAAAAAB)},
      {"quotient below the subnormals", kSmallestSubnormal / kLargestExtended, Bits(0x0000, 0)},
      {"quotient beyond the range", kLargestExtended / kSmallestSubnormal, Extended::Infinity()},
      {"minus one by zero", Extended(-1) / 0, Extended::Infinity(true)},
      {"floor of minus a half", Floor(-0.5), Extended(-1)},
      {"floor below -2^62", Floor(-(PowerOfTwo(62) + 0.5)), Bits(0xC03D, 0x8000000000000002)},
      {"lowest 64-bit integer", Extended(std::numeric_limits<std::int64_t>::min()),
       -PowerOfTwo(63)},
  };
  // The fields are compared instead of the values, because == holds between 0 and -0 and would
  // hide a lost sign.
  for (const Case& c : cases) {
    EXPECT_EQ(c.actual.SignAndExponent(), c.expected.SignAndExponent()) << c.name;
    EXPECT_EQ(c.actual.Significand(), c.expected.Significand()) << c.name;
  }
  // A NaN equals nothing, so these invalid operations are checked by IsNaN and not in the table.
  EXPECT_TRUE((Extended::Infinity() - Extended::Infinity()).IsNaN());
  EXPECT_TRUE((Extended(0) / 0).IsNaN());
  EXPECT_TRUE((Extended::Infinity() * 0).IsNaN());
}

// Narrowing rounds the extended value once: through double first, a single would round twice.
TEST(Extended, NarrowsOnceAndTruncatesToIntegers) {
  // 1 + 2^-24 is the midpoint between two singles, and 2^-60 tips it upwards. A double steps by
  // 2^-52 here and drops the 2^-60, so the second narrowing sees a bare tie and goes down to 1.
  const Extended aboveSingleTie = kOne + PowerOfTwo(-24) + PowerOfTwo(-60);
  EXPECT_EQ(aboveSingleTie.ToFloat(), 1.0f + 0x1p-23f);
  EXPECT_EQ(static_cast<float>(aboveSingleTie.ToDouble()), 1.0f);
  EXPECT_EQ((kOne + PowerOfTwo(-53) + PowerOfTwo(-63)).ToDouble(), 1.0 + 0x1p-52);
  EXPECT_EQ((kOne + PowerOfTwo(-53)).ToDouble(), 1.0);
  EXPECT_EQ((kSmallestSubnormal * 0).ToDouble(), 0.0);
  EXPECT_EQ((PowerOfTwo(-149) * 1.5).ToFloat(), 0x1p-148f);  // a single subnormal, tie to even
  // 2.5 units of the smallest double subnormal tie between 2 and 3 units; the even 2 units are
  // 2^-1073.
  EXPECT_EQ((PowerOfTwo(-1074) * 2.5).ToDouble(), 0x1p-1073);
  EXPECT_EQ(PowerOfTwo(1024).ToDouble(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(PowerOfTwo(128).ToFloat(), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::signbit(Extended(-0.0).ToDouble()));

  // At 2^62 the extended step is 0.5, so adding 0.75 is a tie that has already gone to 2^62 + 1
  // before ToInt64 sees it. Truncation then has no fraction left to drop.
  EXPECT_EQ((-(PowerOfTwo(62) + 0.75)).ToInt64(), -4611686018427387904LL - 1);
  EXPECT_EQ(Extended(0.999).ToInt64(), 0);
  EXPECT_EQ(PowerOfTwo(63).ToInt64(), std::numeric_limits<std::int64_t>::min());  // indefinite
  EXPECT_EQ(Extended::NaN().ToInt64(), std::numeric_limits<std::int64_t>::min());
}

TEST(Extended, ComparesLikeTheUnit) {
  EXPECT_EQ(Extended(0.0), Extended(-0.0));
  EXPECT_LT(kSmallestSubnormal, kSmallestNormal);
  EXPECT_LT(-kSmallestNormal, -kSmallestSubnormal);
  EXPECT_LT(kLargestExtended, Extended::Infinity());
  EXPECT_FALSE(Extended::NaN() == Extended::NaN());
  // A NaN is unordered, so >= must not be computed as the negation of <.
  EXPECT_FALSE(Extended::NaN() < kOne || Extended::NaN() >= kOne);
}

}  // namespace
}  // namespace vd
