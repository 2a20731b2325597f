// The software extended type against the x87 unit: millions of operands for every operation,
// drawn where rounding is hard (ties, the midpoints of single and double, cancellation) and at
// the edges of the range (overflow, gradual underflow, subnormals, the 64-bit integer limits).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "X87Bits.h"
#include "platform/number/Extended.h"

namespace vd {
namespace {

constexpr int kRounds = 1'000'000;

class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  std::uint64_t Bits() { return random_(); }
  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

  // A significand whose low bits sit on or next to a rounding boundary: the halfway point of
  // the extended significand itself (for sums and narrowing), of double and of single.
  std::uint64_t Significand() {
    std::uint64_t s = Bits();
    switch (Below(6)) {
      case 0:  // few bits set: exact results, exact ties in sums
        s &= Bits() & Bits() & Bits();
        break;
      case 1:  // next to the double midpoint
        s = (s & ~std::uint64_t{0x7FF}) | (0x400 + Below(5) - 2);
        break;
      case 2:  // next to the single midpoint
        s = (s & ~((std::uint64_t{1} << 40) - 1)) | ((std::uint64_t{1} << 39) + Below(5) - 2);
        break;
      case 3:  // all ones or nearly
        s = ~std::uint64_t{0} - static_cast<std::uint64_t>(Below(4));
        break;
      default:
        break;
    }
    return s;
  }

  // Mostly ordinary magnitudes, then the overflow and underflow edges of extended, double and
  // single, subnormal extended values and the special values.
  Extended Value() {
    const std::uint16_t sign = Below(2) != 0 ? 0x8000 : 0;
    const std::uint64_t significand = Significand() | (std::uint64_t{1} << 63);
    int biased = 0;
    switch (Below(10)) {
      case 0:
        biased = 32766 - Below(70);
        break;
      case 1:
        biased = 1 + Below(70);
        break;
      case 2:  // subnormal
        return Extended::FromBits(sign, significand >> (1 + Below(63)));
      case 3:
        biased = 16383 + (Below(2) != 0 ? 1024 : -1022) + Below(120) - 60;
        break;
      case 4:
        biased = 16383 + (Below(2) != 0 ? 128 : -126) + Below(60) - 30;
        break;
      case 5:
        biased = 1 + Below(32766);
        break;
      case 6:
        if (Below(8) == 0) {
          const int kind = Below(3);
          if (kind == 0) return Extended::FromBits(sign, 0);
          if (kind == 1) return Extended::Infinity(sign != 0);
          return Extended::NaN();
        }
        [[fallthrough]];
      default:
        biased = 16383 + Below(140) - 70;
        break;
    }
    return Extended::FromBits(static_cast<std::uint16_t>(sign | biased), significand);
  }

  // A second operand close in exponent to the first, so that sums cancel and quotients sit near
  // a power of two, or an independent one.
  Extended Partner(Extended first) {
    if (Below(2) == 0 || !first.IsFinite() || first.IsZero()) return Value();
    const int biased = first.SignAndExponent() & 0x7FFF;
    const int shifted = std::clamp(biased + Below(140) - 70, 1, 32766);
    const std::uint16_t sign = Below(2) != 0 ? 0x8000 : 0;
    const std::uint64_t significand =
        (Below(3) == 0 ? first.Significand() ^ (Bits() & 0xFF) : Significand()) |
        (std::uint64_t{1} << 63);
    return Extended::FromBits(static_cast<std::uint16_t>(sign | shifted), significand);
  }

 private:
  std::mt19937_64 random_;
};

std::string Show(Extended value) {
  char text[80];
  std::snprintf(text, sizeof text, "%04x:%016llx (%La)", value.SignAndExponent(),
                static_cast<unsigned long long>(value.Significand()), ToX87(value));
  return text;
}

// Bit for bit, except that any NaN matches any NaN: the library turns them all into one error.
::testing::AssertionResult SameBits(Extended actual, long double expected) {
  const Extended wanted = FromX87(expected);
  if (actual.IsNaN() && std::isnan(expected)) return ::testing::AssertionSuccess();
  if (actual.SignAndExponent() == wanted.SignAndExponent() &&
      actual.Significand() == wanted.Significand()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << Show(actual) << " instead of " << Show(wanted);
}

template <typename Operation, typename Hardware>
void CompareBinary(std::uint64_t seed, Operation operation, Hardware hardware) {
  OperandSource source(seed);
  for (int i = 0; i < kRounds; ++i) {
    const Extended a = source.Value();
    const Extended b = source.Partner(a);
    ASSERT_TRUE(SameBits(operation(a, b), hardware(ToX87(a), ToX87(b))))
        << Show(a) << ", " << Show(b);
  }
}

TEST(ExtendedAgainstX87, Add) {
  CompareBinary(
      1, [](Extended a, Extended b) { return a + b; },
      [](long double a, long double b) { return a + b; });
}

TEST(ExtendedAgainstX87, Subtract) {
  CompareBinary(
      2, [](Extended a, Extended b) { return a - b; },
      [](long double a, long double b) { return a - b; });
}

TEST(ExtendedAgainstX87, Multiply) {
  CompareBinary(
      3, [](Extended a, Extended b) { return a * b; },
      [](long double a, long double b) { return a * b; });
}

TEST(ExtendedAgainstX87, Divide) {
  CompareBinary(
      4, [](Extended a, Extended b) { return a / b; },
      [](long double a, long double b) { return a / b; });
}

TEST(ExtendedAgainstX87, Compare) {
  OperandSource source(5);
  for (int i = 0; i < kRounds; ++i) {
    const Extended a = source.Value();
    const Extended b = source.Below(4) == 0 ? a : source.Partner(a);
    const long double x = ToX87(a);
    const long double y = ToX87(b);
    ASSERT_EQ(a == b, x == y) << Show(a) << ", " << Show(b);
    ASSERT_EQ(a < b, x < y) << Show(a) << ", " << Show(b);
    ASSERT_EQ(a <= b, x <= y) << Show(a) << ", " << Show(b);
    ASSERT_EQ(a > b, x > y) << Show(a) << ", " << Show(b);
  }
}

TEST(ExtendedAgainstX87, NarrowToDoubleAndSingleRoundingOnce) {
  OperandSource source(6);
  for (int i = 0; i < kRounds; ++i) {
    const Extended a = source.Value();
    const long double x = ToX87(a);
    const double wide = static_cast<double>(x);
    const float narrow = static_cast<float>(x);
    if (std::isnan(x)) {
      ASSERT_TRUE(std::isnan(a.ToDouble()) && std::isnan(a.ToFloat())) << Show(a);
      continue;
    }
    ASSERT_EQ(std::bit_cast<std::uint64_t>(a.ToDouble()), std::bit_cast<std::uint64_t>(wide))
        << Show(a);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(a.ToFloat()), std::bit_cast<std::uint32_t>(narrow))
        << Show(a);
  }
}

TEST(ExtendedAgainstX87, WidenDoubleSingleAndInteger) {
  OperandSource source(7);
  for (int i = 0; i < kRounds; ++i) {
    const std::uint64_t bits = source.Bits();
    const double wide = std::bit_cast<double>(bits);
    const float narrow = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    const auto integer = static_cast<std::int64_t>(bits >> source.Below(64));
    const std::int64_t signedInteger = source.Below(2) != 0 ? integer : -integer;
    ASSERT_TRUE(SameBits(Extended(wide), static_cast<long double>(wide))) << bits;
    ASSERT_TRUE(SameBits(Extended(narrow), static_cast<long double>(narrow))) << bits;
    ASSERT_TRUE(SameBits(Extended(signedInteger), static_cast<long double>(signedInteger)))
        << signedInteger;
  }
  const std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
  EXPECT_TRUE(SameBits(Extended(lowest), static_cast<long double>(lowest)));
}

// floor and the truncation to 64 bits, which RoundTo does on whole values.
TEST(ExtendedAgainstX87, FloorAndTruncateToInt64) {
  OperandSource source(8);
  constexpr long double kTwoTo63 = 0x1p63L;
  for (int i = 0; i < kRounds; ++i) {
    Extended a = source.Value();
    if (source.Below(2) == 0 && a.IsFinite()) {  // mostly within the 64-bit range
      const int biased = 16383 + source.Below(66) - 2;
      a = Extended::FromBits(static_cast<std::uint16_t>((a.SignAndExponent() & 0x8000) | biased),
                             a.Significand() | (std::uint64_t{1} << 63));
    }
    const long double x = ToX87(a);
    ASSERT_TRUE(SameBits(Floor(a), std::floor(x))) << Show(a);
    if (x > -kTwoTo63 - 1 && x < kTwoTo63) {
      ASSERT_EQ(a.ToInt64(), static_cast<std::int64_t>(x)) << Show(a);
    }
  }
}

}  // namespace
}  // namespace vd
