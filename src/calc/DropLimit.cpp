#include "calc/DropLimit.h"

#include <cmath>
#include <compare>
#include <cstdint>

#include "platform/number/BigUnsigned.h"

namespace vd {

namespace {

// A non-negative finite double as significand × 2^exponent, the significand an integer.
struct TBinaryValue {
  std::uint64_t significand;
  int exponent;
};

TBinaryValue BinaryOf(double value) {
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);
  constexpr int kBits = 53;
  return {static_cast<std::uint64_t>(std::ldexp(fraction, kBits)), exponent - kBits};
}

// digits × 10^scale against significand × 2^exponent, both sides brought to integers.
std::strong_ordering CompareExactly(const DecimalNumber& decimal, TBinaryValue binary) {
  BigUnsigned left = BigUnsigned::FromDecimalDigits(decimal.digits);
  BigUnsigned right{UInt128{binary.significand}};
  const long scale = decimal.scale;
  if (scale >= 0) {
    left.MultiplyByPowerOfFive(static_cast<int>(scale));
    left.ShiftLeft(static_cast<int>(scale));
  } else {
    right.MultiplyByPowerOfFive(static_cast<int>(-scale));
    right.ShiftLeft(static_cast<int>(-scale));
  }
  if (binary.exponent >= 0) {
    right.ShiftLeft(binary.exponent);
  } else {
    left.ShiftLeft(-binary.exponent);
  }
  return left <=> right;
}

}  // namespace

TDropLimit::TDropLimit(std::string_view text, DecimalNumber exact, Extended nearest)
    : text_(text), exact_(std::move(exact)), nearest_(nearest) {}

std::optional<TDropLimit> TDropLimit::FromText(std::string_view text) {
  DecimalNumber exact;
  Extended nearest;
  if (!ScanNumberText(text, exact) || !TryStrToFloat(text, nearest)) return std::nullopt;
  if (exact.negative || exact.digits.empty()) return std::nullopt;
  if (CompareExactly(exact, {100, 0}) != std::strong_ordering::less) return std::nullopt;
  return TDropLimit(text, std::move(exact), nearest);
}

bool TDropLimit::Admits(double dropFraction) const {
  if (!(dropFraction > 0)) return true;
  // Exact: 53 significant bits times 100 need at most 60 of the extended format's 64.
  const Extended percent = Extended{dropFraction} * 100;
  // The nearest value lies within half a unit of the typed one, so it tells the two apart
  // whenever the percent differs from it; only a tie needs the exact digits.
  if (percent < nearest_) return true;
  if (percent > nearest_) return false;
  TBinaryValue binary = BinaryOf(dropFraction);
  binary.significand *= 100;
  return CompareExactly(exact_, binary) != std::strong_ordering::less;
}

}  // namespace vd
