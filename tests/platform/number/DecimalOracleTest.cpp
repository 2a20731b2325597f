// Decimal texts to extended and extended to 15 digits against the C library on x86, whose
// long double conversions are correctly rounded and exact: short and long texts over the whole
// range, exact halfway points between two extended values and texts just beside them.
#include <gtest/gtest.h>
#include <locale.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "X87Bits.h"
#include "platform/number/DecimalConversion.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/number/NumberText.h"

namespace vd {
namespace {

class CLocaleText : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDecimalSeparator(U'.');
    locale_ = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    ASSERT_NE(locale_, static_cast<locale_t>(nullptr));
  }
  void TearDown() override { freelocale(locale_); }

  long double Nearest(const std::string& text) const {
    return strtold_l(text.c_str(), nullptr, locale_);
  }

  void ExpectNearest(const std::string& text) const {
    Extended value;
    const long double expected = Nearest(text);
    if (std::isinf(expected)) {
      EXPECT_FALSE(TryStrToFloat(text, value)) << text;
      return;
    }
    ASSERT_TRUE(TryStrToFloat(text, value)) << text;
    ASSERT_EQ(ToX87(value), expected) << text;
    ASSERT_EQ(value.IsNegative(), std::signbit(expected)) << text;
  }

  locale_t locale_ = nullptr;
  std::mt19937_64 random_{2026};
};

std::string RandomDigits(std::mt19937_64& random, std::size_t count) {
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % 10);
  return digits;
}

TEST_F(CLocaleText, ShortTextsOfOrdinaryMagnitude) {
  for (int i = 0; i < 300'000; ++i) {
    const auto length = 1 + random_() % 24;
    std::string text = RandomDigits(random_, length);
    text.insert(random_() % (length + 1), 1, '.');
    if (random_() % 2 != 0) text += 'e' + std::to_string(static_cast<int>(random_() % 80) - 40);
    ExpectNearest(text);
  }
}

TEST_F(CLocaleText, TextsOverTheWholeRangeAndBeyond) {
  for (int i = 0; i < 20'000; ++i) {
    const auto length = 1 + random_() % (i % 10 == 0 ? 400 : 30);
    const int exponent = static_cast<int>(random_() % 9950) - 4975;
    ExpectNearest((random_() % 2 != 0 ? "-" : "") + RandomDigits(random_, length) + 'e' +
                  std::to_string(exponent));
  }
  for (int exponent = 4925; exponent <= 4935; ++exponent) {
    ExpectNearest("1.18973149535723176502e" + std::to_string(exponent - 4932 + 4932));
    ExpectNearest(RandomDigits(random_, 30) + "e" + std::to_string(exponent - 29));
  }
  for (const char* text :
       {"1.18973149535723176502e4932", "1.18973149535723176503e4932", "1.18973149535723176508e4932",
        "3.6451995318824746025e-4951", "1.8225997659412373012e-4951", "1.8225997659412373013e-4951",
        "3.3621031431120935063e-4932", "3.362103143112093506e-4932"}) {
    ExpectNearest(text);
  }
}

// The exact decimal expansion of x + y, both written in fixed notation with the same number
// of decimals (which makes them exact for the magnitudes used here).
std::string ExactSum(long double x, long double y, int decimals) {
  std::string a(6000, '\0');
  std::string b(6000, '\0');
  a.resize(static_cast<std::size_t>(std::snprintf(a.data(), a.size(), "%.*Lf", decimals, x)));
  b.resize(static_cast<std::size_t>(std::snprintf(b.data(), b.size(), "%.*Lf", decimals, y)));
  while (b.size() < a.size()) b.insert(0, 1, '0');
  while (a.size() < b.size()) a.insert(0, 1, '0');
  std::string sum(a.size(), '0');
  int carry = 0;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] == '.') {
      sum[i] = '.';
      continue;
    }
    const int digit = (a[i] - '0') + (b[i] - '0') + carry;
    sum[i] = static_cast<char>('0' + digit % 10);
    carry = digit / 10;
  }
  return carry != 0 ? '1' + sum : sum;
}

TEST_F(CLocaleText, HalfwayPointsGoToEvenAndTheirNeighboursAway) {
  for (int i = 0; i < 20'000; ++i) {
    const std::uint64_t significand = random_() | (std::uint64_t{1} << 63);
    const int exponent = static_cast<int>(random_() % 200) - 100;
    const long double x = std::ldexp(static_cast<long double>(significand), exponent - 63);
    const long double halfUlp = std::ldexp(1.0L, exponent - 64);
    std::string midpoint = ExactSum(x, halfUlp, 64 - exponent + 1);
    midpoint.erase(midpoint.find_last_not_of("0.") + 1);  // ends in its last non-zero digit
    ExpectNearest(midpoint);
    ExpectNearest(midpoint + "000000000000000000000000000001");
    std::string below = midpoint;
    below.back() = static_cast<char>(below.back() - 1);
    ExpectNearest(below + "9999999999999999999999999999");
  }
}

// 15 digits cut from an exact expansion of 60, rounded half up on the 16th.
FifteenDigits ExpectedDigits(long double value) {
  char text[128];
  std::snprintf(text, sizeof text, "%.60Le", value);
  const std::string digits = text[0] + std::string(text + 2, 14);
  const bool up = text[16] >= '5';
  int exponent = std::atoi(std::strchr(text, 'e') + 1);
  std::uint64_t fifteen = std::stoull(digits) + (up ? 1 : 0);
  if (fifteen == 1'000'000'000'000'000ULL) {
    fifteen /= 10;
    ++exponent;
  }
  return {fifteen, exponent};
}

TEST(FifteenDigitsAgainstCLibrary, RoundsHalfUpOverTheWholeRange) {
  std::mt19937_64 random(15);
  for (int i = 0; i < 200'000; ++i) {
    const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
    const int biased = i % 16 == 0 ? 1 + static_cast<int>(random() % 32766)
                                   : 16383 + static_cast<int>(random() % 400) - 200;
    const Extended x = Extended::FromBits(static_cast<std::uint16_t>(biased), significand);
    const FifteenDigits expected = ExpectedDigits(ToX87(x));
    const FifteenDigits actual = RoundToFifteenDigits(x);
    ASSERT_EQ(actual.digits, expected.digits) << ToX87(x);
    ASSERT_EQ(actual.exponent, expected.exponent) << ToX87(x);
  }
  for (int i = 0; i < 20'000; ++i) {  // exact ties: 16 digits ending in 5, times 10^0..3
    std::uint64_t tie = 100'000'000'000'000ULL + random() % 900'000'000'000'000ULL;
    tie = tie * 10 + 5;
    for (int k = 0; k < static_cast<int>(random() % 4); ++k) tie *= 10;
    const FifteenDigits actual = RoundToFifteenDigits(Extended(tie));
    const FifteenDigits expected = ExpectedDigits(static_cast<long double>(tie));
    ASSERT_EQ(actual.digits, expected.digits) << tie;
    ASSERT_EQ(actual.exponent, expected.exponent) << tie;
  }
  const Extended smallest = Extended::FromBits(0, 1);
  EXPECT_EQ(RoundToFifteenDigits(smallest).digits, ExpectedDigits(ToX87(smallest)).digits);
}

// RoundTo scales by 10^N; beyond 10^27 the power was the C library's powl, which is not always
// the nearest value, yet every factor that RoundTo stores from it is the same double.
TEST(PowersOfTenAgainstCLibrary, GiveTheSameStoredFactors) {
  for (int n = 28; n <= 4950; ++n) {
    const Extended power = DecimalToExtended(false, "1", n);
    const long double x87 = std::pow(10.0L, static_cast<long double>(n));
    ASSERT_EQ((Extended(1) / power).ToDouble(), static_cast<double>(1 / x87)) << n;
    ASSERT_EQ(power.ToDouble(), static_cast<double>(x87)) << n;
  }
}

}  // namespace
}  // namespace vd
