/*
 * Checks the portable 128-bit unsigned integer, first by compile-time identities and then, where
 * the compiler has a 128-bit type, against that type. Random operands are drawn as built-in
 * values, converted to the portable class, put through the same operation on both sides and
 * compared as built-in values again. The conversions themselves use the shifts, the OR and the
 * narrowing casts of the class, so a fault in those can show up in any comparison. Fixed seeds
 * make the operand sequences repeatable.
 */
#include "platform/number/PortableUInt128.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace vd {
namespace {

using P = PortableUInt128;

// The class computes at compile time too: a table of powers of ten is built from it.
static_assert(P{~std::uint64_t{0}} * P{~std::uint64_t{0}} ==
              (P{~std::uint64_t{0} - 1} << 64) + P{1});
// The shifts group from the left: the bit goes to the very top and comes back, crossing the word
// boundary both ways.
static_assert((P{1} << 127 >> 127) == P{1});
// Quotient times divisor plus remainder must restore 2^64, whose low word is zero, so the
// remainder of the high word has to carry down.
static_assert((P{1} << 64) / 10 * 10 + (P{1} << 64) % 10 == (P{1} << 64));

#ifdef __SIZEOF_INT128__

// The compiler's own type is the oracle.
__extension__ typedef unsigned __int128 Builtin;

// Takes the value apart into two words, since the class has no direct conversion to rely on here.
// The cast to 64 bits keeps the low word.
Builtin ToBuiltin(P value) {
  return (Builtin{static_cast<std::uint64_t>(value >> 64)} << 64) |
         static_cast<std::uint64_t>(value);
}

P ToPortable(Builtin value) {
  return (P{static_cast<std::uint64_t>(value >> 64)} << 64) | static_cast<std::uint64_t>(value);
}

// Writes 32 digits from the top four bits down, leading zeros included, because streams have no
// output for the built-in type.
std::string Hex(Builtin value) {
  std::string text;
  for (int shift = 124; shift >= 0; shift -= 4) {
    text += "0123456789abcdef"[static_cast<unsigned>(value >> shift) & 0xF];
  }
  return text;
}

::testing::AssertionResult Same(const char* what, Builtin a, Builtin b, Builtin expected,
                                P actual) {
  if (ToBuiltin(actual) == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << " of " << Hex(a) << " and " << Hex(b) << ": "
                                       << Hex(ToBuiltin(actual)) << ", expected " << Hex(expected);
}

// Operands where carries, borrows and shifts go wrong: uniform bits, one half empty or full,
// small numbers, and powers of two and their neighbours.
Builtin RandomOperand(std::mt19937_64& random) {
  // The draws are made before the choice, so every call takes the same number of values from the
  // generator whichever case follows.
  const Builtin high = random();
  const Builtin low = random();
  const int power = static_cast<int>(random() % 128);
  switch (random() % 8) {
    case 0:
      return low;
    case 1:
      return high << 64;
    case 2:
      // A low half of all ones makes the smallest addition carry into the high half.
      return (high << 64) | ~std::uint64_t{0};
    case 3:
      return low % 1000;
    case 4:
      return (Builtin{1} << power) - 1 + (low % 3);  // 2^k - 1, 2^k and 2^k + 1
    case 5:
      // The three largest values, where sums and increments wrap around to the bottom.
      return ~Builtin{0} - (low % 3);
    default:
      return (high << 64) | low;
  }
}

// Pairs the same operator on both types; lambdas without captures convert to these plain function
// pointers, so the table can be constexpr.
struct BinaryCase {
  const char* name;
  P (*portable)(P, P);
  Builtin (*builtin)(Builtin, Builtin);
};

constexpr std::array<BinaryCase, 6> kBinaryCases{{
    {"+", [](P a, P b) { return a + b; }, [](Builtin a, Builtin b) { return a + b; }},
    {"-", [](P a, P b) { return a - b; }, [](Builtin a, Builtin b) { return a - b; }},
    {"*", [](P a, P b) { return a * b; }, [](Builtin a, Builtin b) { return a * b; }},
    {"|", [](P a, P b) { return a | b; }, [](Builtin a, Builtin b) { return a | b; }},
    {"&", [](P a, P b) { return a & b; }, [](Builtin a, Builtin b) { return a & b; }},
    {"^", [](P a, P b) { return a ^ b; }, [](Builtin a, Builtin b) { return a ^ b; }},
}};

constexpr int kRounds = 300'000;

TEST(PortableUInt128Test, ArithmeticAndBitwiseOperatorsMatchTheBuiltinType) {
  std::mt19937_64 random(12);
  for (int i = 0; i < kRounds; ++i) {
    const Builtin a = RandomOperand(random);
    const Builtin b = RandomOperand(random);
    for (const BinaryCase& c : kBinaryCases) {
      ASSERT_TRUE(Same(c.name, a, b, c.builtin(a, b), c.portable(ToPortable(a), ToPortable(b))));
    }
    // For the largest operand this wraps to 0, as unsigned arithmetic modulo 2^128 does.
    P incremented = ToPortable(a);
    ++incremented;
    ASSERT_TRUE(Same("++", a, 0, a + 1, incremented));
    P accumulated = ToPortable(a);
    // The steps are chained, so each works on the result of the one before, and a borrow from the
    // subtraction feeds the product. The expected expression repeats the same order.
    accumulated -= ToPortable(b);
    accumulated *= ToPortable(b);
    accumulated += ToPortable(a);
    accumulated ^= ToPortable(b);
    ASSERT_TRUE(Same("compound assignments", a, b, (((a - b) * b) + a) ^ b, accumulated));
  }
}

TEST(PortableUInt128Test, ShiftsMatchTheBuiltinTypeForEveryCount) {
  std::mt19937_64 random(34);
  for (int i = 0; i < kRounds; ++i) {
    const Builtin a = RandomOperand(random);
    // Counts stop at 127, because shifting the built-in type by its full width is undefined and
    // could not serve as the oracle.
    const int count = i % 128;  // 0 and 64 included, where a two-word shift is easily wrong
    ASSERT_TRUE(Same("<<", a, count, a << count, ToPortable(a) << count));
    ASSERT_TRUE(Same(">>", a, count, a >> count, ToPortable(a) >> count));
    P shifted = ToPortable(a);
    shifted <<= count;
    // The two counts add up to 127, so the pair covers short and long shifts together, such as 64
    // left and then 63 right.
    shifted >>= 127 - count;
    ASSERT_TRUE(Same("<<= then >>=", a, count, (a << count) >> (127 - count), shifted));
  }
}

TEST(PortableUInt128Test, DivisionByAWordMatchesTheBuiltinType) {
  std::mt19937_64 random(56);
  constexpr std::array<std::uint32_t, 4> kFixedDivisors{1, 10, 0x8000'0000, 0xFFFF'FFFF};
  for (int i = 0; i < kRounds; ++i) {
    const Builtin a = RandomOperand(random);
    // Even rounds cycle through the fixed divisors (rounds 0, 2, 4 and 6 take 1, 10, 2^31 and 2^32
    // - 1). Odd rounds draw one and set its lowest bit, which keeps it from being zero.
    const std::uint32_t divisor = i % 2 == 0 ? kFixedDivisors[static_cast<std::size_t>(i / 2) % 4]
                                             : static_cast<std::uint32_t>(random() | 1);
    ASSERT_TRUE(Same("/", a, divisor, a / divisor, ToPortable(a) / divisor));
    ASSERT_TRUE(Same("%", a, divisor, a % divisor, ToPortable(a) % divisor));
    P quotient = ToPortable(a);
    quotient /= divisor;
    ASSERT_TRUE(Same("/=", a, divisor, a / divisor, quotient));
  }
}

TEST(PortableUInt128Test, ComparisonsMatchTheBuiltinType) {
  std::mt19937_64 random(78);
  for (int i = 0; i < kRounds; ++i) {
    const Builtin a = RandomOperand(random);
    // Equal halves on one side only, or the same value, half of the time.
    const Builtin b = i % 4 == 0   ? a
                      : i % 4 == 1 ? a ^ (Builtin{1} << (i % 128))
                                   : RandomOperand(random);
    const P x = ToPortable(a);
    const P y = ToPortable(b);
    const std::string operands = Hex(a) + " and " + Hex(b);
    ASSERT_EQ(x == y, a == b) << operands;
    ASSERT_EQ(x != y, a != b) << operands;
    ASSERT_EQ(x < y, a < b) << operands;
    ASSERT_EQ(x <= y, a <= b) << operands;
    ASSERT_EQ(x > y, a > b) << operands;
    ASSERT_EQ(x >= y, a >= b) << operands;
  }
}

TEST(PortableUInt128Test, ConvertsToAndFromBuiltinIntegersAsTheBuiltinTypeDoes) {
  // 2^64 has an empty low word: it narrows to 0 but is still true as a bool, so that conversion
  // must look at both words.
  constexpr std::array<Builtin, 5> kValues{0, 1, Builtin{1} << 64, ~Builtin{0},
                                           (Builtin{0x1234'5678} << 64) | 0x9ABC'DEF0'0000'0001};
  for (const Builtin value : kValues) {
    const P portable = ToPortable(value);
    EXPECT_EQ(static_cast<std::uint64_t>(portable), static_cast<std::uint64_t>(value))
        << Hex(value);
    EXPECT_EQ(static_cast<std::uint32_t>(portable), static_cast<std::uint32_t>(value))
        << Hex(value);
    EXPECT_EQ(static_cast<bool>(portable), static_cast<bool>(value)) << Hex(value);
  }
  EXPECT_TRUE(Same("from uint64", 0, 0, ~std::uint64_t{0}, P{~std::uint64_t{0}}));
  // An unsigned source is extended with zeros even when its top bit is set, in contrast to the
  // negative values that follow.
  EXPECT_TRUE(Same("from uint32", 0, 0, std::uint32_t{0xFFFF'FFFF}, P{std::uint32_t{0xFFFF'FFFF}}));
  EXPECT_TRUE(Same("from int", 0, 0, Builtin(-5), P{-5}));  // sign-extended, all 128 bits
  EXPECT_TRUE(Same("from int64", 0, 0, Builtin(std::int64_t{-1}), P{std::int64_t{-1}}));
  EXPECT_TRUE(Same("default", 0, 0, 0, P{}));
}

#endif  // __SIZEOF_INT128__

}  // namespace
}  // namespace vd
