#include "platform/number/DecimalConversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/number/BigUnsigned.h"
#include "platform/number/WideInteger.h"

namespace vd {

namespace {

// More digits than any halfway point between two extended values has (some 11,500, for the
// subnormals): digits beyond this only tell on which side of such a point the text lies.
constexpr std::size_t kMaxDigits = 12'000;
// Beyond these decimal exponents a text is certainly infinite (the largest extended value is
// about 1.19e4932) or certainly rounds to 0 (below half the smallest subnormal, 3.6e-4951).
constexpr long kAboveRange = 4932;
constexpr long kBelowRange = -4952;

Extended FromWide(bool negative, UInt128 significand, int exponent, bool sticky) {
  return Extended::FromScaled(negative, static_cast<std::uint64_t>(significand >> 64),
                              static_cast<std::uint64_t>(significand), exponent, sticky);
}

constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// log10(2) * 2^22 rounded down and up, so that the product below never exceeds the exact one.
int DecimalExponentBelow(int binaryExponent) noexcept {
  const std::int64_t factor = binaryExponent >= 0 ? 1'262'611 : 1'262'612;
  return static_cast<int>((std::int64_t{binaryExponent} * factor) >> 22);
}

// floor(significand * 2^exponent * 10^power) for a result below 2^128.
UInt128 ScaledFloor(std::uint64_t significand, int exponent, int power) {
  if (power >= 0 && power < 20 && exponent <= 0 && exponent > -128) {
    return (UInt128{significand} * kPowersOfTen[static_cast<std::size_t>(power)]) >> -exponent;
  }
  // significand * 2^(exponent + power) * 5^power as a fraction of big integers.
  BigUnsigned numerator(significand);
  BigUnsigned denominator(1);
  (power >= 0 ? numerator : denominator).MultiplyByPowerOfFive(std::abs(power));
  const int binary = exponent + power;
  (binary >= 0 ? numerator : denominator).ShiftLeft(std::abs(binary));
  bool remainder = false;
  return DivideToWide(std::move(numerator), std::move(denominator), remainder);
}

}  // namespace

Extended DecimalToExtended(bool negative, std::string_view digits, long scale) {
  if (digits.empty()) return negative ? -Extended() : Extended();
  bool cutNonZero = false;
  if (digits.size() > kMaxDigits) {
    cutNonZero = digits.find_first_not_of('0', kMaxDigits) != std::string_view::npos;
    scale += static_cast<long>(digits.size() - kMaxDigits);
    digits = digits.substr(0, kMaxDigits);
  }
  const long decimalExponent = static_cast<long>(digits.size()) - 1 + scale;
  if (decimalExponent > kAboveRange) return Extended::Infinity(negative);
  if (decimalExponent < kBelowRange) return negative ? -Extended() : Extended();

  // A 1 after the kept digits stands for all the rest.
  BigUnsigned value =
      BigUnsigned::FromDecimalDigits(cutNonZero ? std::string(digits) + '1' : std::string(digits));
  if (cutNonZero) --scale;
  if (scale >= 0) {  // an integer: digits * 5^scale * 2^scale
    value.MultiplyByPowerOfFive(static_cast<int>(scale));
    const int cut = std::max(0, value.BitLength() - 128);
    bool sticky = false;
    const UInt128 top = value.ShiftedRight(cut, sticky);
    return FromWide(negative, top, cut + static_cast<int>(scale), sticky);
  }
  // digits / 5^t * 2^-t, with the quotient scaled to some 120 bits: enough for the rounding.
  const auto t = static_cast<int>(-scale);
  BigUnsigned divisor(1);
  divisor.MultiplyByPowerOfFive(t);
  const int shift = value.BitLength() - divisor.BitLength() - 120;
  (shift > 0 ? divisor : value).ShiftLeft(std::abs(shift));
  bool sticky = false;
  const UInt128 quotient = DivideToWide(std::move(value), std::move(divisor), sticky);
  return FromWide(negative, quotient, shift - t, sticky);
}

FifteenDigits RoundToFifteenDigits(Extended magnitude) {
  std::uint64_t significand = magnitude.Significand();
  int exponent = magnitude.UnbiasedExponent();
  const int normalize = std::countl_zero(significand);
  significand <<= normalize;
  exponent -= normalize;

  // value * 10^(15 - estimate) has 16 digits, or a digit or two more when the estimate of the
  // decimal exponent falls short.
  int decimalExponent = DecimalExponentBelow(exponent);
  UInt128 digits = ScaledFloor(significand, exponent - 63, 15 - decimalExponent);
  constexpr UInt128 kSixteenDigits = UInt128{kPowersOfTen[16]};
  while (digits >= kSixteenDigits) {
    digits /= 10;
    ++decimalExponent;
  }
  // Truncated to 16 digits, the value rounds half away from zero on the 16th digit alone.
  const bool up = digits % 10 >= 5;
  auto fifteen = static_cast<std::uint64_t>(digits / 10) + (up ? 1 : 0);
  if (fifteen == kPowersOfTen[15]) {
    fifteen = kPowersOfTen[14];
    ++decimalExponent;
  }
  return {fifteen, decimalExponent};
}

}  // namespace vd
