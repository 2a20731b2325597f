#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/number/WideInteger.h"

namespace vd {

// A non-negative integer of any size, with just what exact decimal <-> binary conversion needs.
class BigUnsigned {
 public:
  BigUnsigned() = default;
  explicit BigUnsigned(UInt128 value);
  // Decimal digits '0' to '9' only.
  static BigUnsigned FromDecimalDigits(std::string_view digits);

  void MultiplySmall(std::uint32_t factor);
  void MultiplyByPowerOfFive(int exponent);
  void ShiftLeft(int bits);
  void ShiftRightOne() noexcept;
  void Subtract(const BigUnsigned& smaller) noexcept;  // *this >= smaller

  int BitLength() const noexcept;
  // The value shifted right by `bits` (it must then fit in 128 bits), and whether a bit cut off
  // was set.
  UInt128 ShiftedRight(int bits, bool& cutNonZero) const noexcept;

  friend std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b) noexcept;
  friend bool operator==(const BigUnsigned& a, const BigUnsigned& b) noexcept = default;

 private:
  void Trim() noexcept;

  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limbs
};

// dividend / divisor, which must be below 2^128, and whether a remainder is left.
UInt128 DivideToWide(BigUnsigned dividend, BigUnsigned divisor, bool& remainderNonZero);

}  // namespace vd
