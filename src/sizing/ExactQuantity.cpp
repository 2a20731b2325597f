#include "sizing/ExactQuantity.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/number/BigUnsigned.h"

namespace vd {

namespace {

constexpr int kDoubleBits = 53;

bool IsZero(const TExactQuantity& quantity) { return quantity.Significand == 0; }

std::strong_ordering CompareMagnitudes(const TExactQuantity& a, const TExactQuantity& b) {
  // Both brought to integers over the smaller of each exponent.
  const int two = std::min(a.TwoExponent, b.TwoExponent);
  const int five = std::min(a.FiveExponent, b.FiveExponent);
  BigUnsigned left{a.Significand};
  left.MultiplyByPowerOfFive(a.FiveExponent - five);
  left.ShiftLeft(a.TwoExponent - two);
  BigUnsigned right{b.Significand};
  right.MultiplyByPowerOfFive(b.FiveExponent - five);
  right.ShiftLeft(b.TwoExponent - two);
  return left <=> right;
}

int BitLength(UInt128 value) {
  int bits = 0;
  for (; value != 0; value >>= 1) ++bits;
  return bits;
}

// quotient × 2^exponent, with `sticky` set when the true value lies above the quotient by less
// than one unit, as the double nearest to it; the quotient has more bits than a double holds.
double RoundedToDouble(UInt128 quotient, bool sticky, int exponent) {
  const int cut = BitLength(quotient) - kDoubleBits;
  UInt128 kept = quotient >> cut;
  const UInt128 half = UInt128{1} << (cut - 1);
  const UInt128 rest = quotient & ((UInt128{1} << cut) - 1);
  const bool odd = (kept & UInt128{1}) != 0;
  if (rest > half || (rest == half && (sticky || odd))) kept += UInt128{1};
  return std::ldexp(static_cast<double>(static_cast<std::uint64_t>(kept)), exponent + cut);
}

}  // namespace

TExactQuantity ExactOf(double value) {
  TExactQuantity quantity;
  if (value == 0) return quantity;
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  quantity.Negative = value < 0;
  quantity.Significand = static_cast<std::uint64_t>(std::ldexp(fraction, kDoubleBits));
  quantity.TwoExponent = exponent - kDoubleBits;
  return quantity;
}

TExactQuantity ExactOf(TExactDecimal value) {
  TExactQuantity quantity;
  quantity.Negative = value.Units < 0;
  std::uint64_t magnitude = static_cast<std::uint64_t>(value.Units);
  if (quantity.Negative) magnitude = ~magnitude + 1;
  quantity.Significand = magnitude;
  quantity.TwoExponent = -value.Scale;
  quantity.FiveExponent = -value.Scale;
  return quantity;
}

TExactQuantity Times(TExactQuantity quantity, std::uint64_t factor) {
  quantity.Significand *= UInt128{factor};
  return quantity;
}

std::strong_ordering CompareExactly(const TExactQuantity& a, const TExactQuantity& b) {
  const bool aNegative = a.Negative && !IsZero(a);
  const bool bNegative = b.Negative && !IsZero(b);
  if (aNegative != bNegative) {
    return aNegative ? std::strong_ordering::less : std::strong_ordering::greater;
  }
  const std::strong_ordering magnitudes = CompareMagnitudes(a, b);
  return aNegative ? 0 <=> magnitudes : magnitudes;
}

double NearestDouble(const TExactQuantity& quantity) {
  if (IsZero(quantity)) return 0;
  BigUnsigned numerator{quantity.Significand};
  BigUnsigned denominator{UInt128{1}};
  if (quantity.FiveExponent >= 0) {
    numerator.MultiplyByPowerOfFive(quantity.FiveExponent);
  } else {
    denominator.MultiplyByPowerOfFive(-quantity.FiveExponent);
  }
  // A quotient of 66 or 67 bits: the 53 a double keeps and enough below them to round.
  const int shift = 66 - (numerator.BitLength() - denominator.BitLength());
  if (shift >= 0) {
    numerator.ShiftLeft(shift);
  } else {
    denominator.ShiftLeft(-shift);
  }
  bool sticky = false;
  const UInt128 quotient = DivideToWide(numerator, denominator, sticky);
  const double magnitude = RoundedToDouble(quotient, sticky, quantity.TwoExponent - shift);
  return quantity.Negative ? -magnitude : magnitude;
}

}  // namespace vd
