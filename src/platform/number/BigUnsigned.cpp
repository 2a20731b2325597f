#include "platform/number/BigUnsigned.h"

#include <algorithm>
#include <bit>

namespace vd {

BigUnsigned::BigUnsigned(UInt128 value) {
  for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
}

BigUnsigned BigUnsigned::FromDecimalDigits(std::string_view digits) {
  BigUnsigned value;
  // Nine digits at a time: 10^9 fits one limb.
  std::size_t pos = 0;
  while (pos < digits.size()) {
    const std::size_t count = std::min<std::size_t>(9, digits.size() - pos);
    std::uint32_t chunk = 0;
    std::uint32_t scale = 1;
    for (std::size_t i = 0; i < count; ++i, ++pos) {
      chunk = chunk * 10 + static_cast<std::uint32_t>(digits[pos] - '0');
      scale *= 10;
    }
    value.MultiplySmall(scale);
    std::uint64_t carry = chunk;
    for (std::size_t i = 0; carry != 0; ++i) {
      if (i == value.limbs_.size()) value.limbs_.push_back(0);
      carry += value.limbs_[i];
      value.limbs_[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
  }
  return value;
}

void BigUnsigned::MultiplySmall(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs_) {
    carry += std::uint64_t{limb} * factor;
    limb = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  Trim();
}

void BigUnsigned::MultiplyByPowerOfFive(int exponent) {
  constexpr std::uint32_t kFiveTo13 = 1'220'703'125;  // the largest power of five in a limb
  for (; exponent >= 13; exponent -= 13) MultiplySmall(kFiveTo13);
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 5;
  MultiplySmall(rest);
}

void BigUnsigned::ShiftLeft(int bits) {
  if (limbs_.empty() || bits == 0) return;
  const auto whole = static_cast<std::size_t>(bits / 32);
  const int part = bits % 32;
  limbs_.insert(limbs_.begin(), whole, 0);
  if (part == 0) return;
  std::uint32_t carry = 0;
  for (std::size_t i = whole; i < limbs_.size(); ++i) {
    const std::uint32_t limb = limbs_[i];
    limbs_[i] = (limb << part) | carry;
    carry = limb >> (32 - part);
  }
  if (carry != 0) limbs_.push_back(carry);
}

void BigUnsigned::ShiftRightOne() noexcept {
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::uint32_t next = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
    limbs_[i] = (limbs_[i] >> 1) | (next << 31);
  }
  Trim();
}

void BigUnsigned::Subtract(const BigUnsigned& smaller) noexcept {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    std::int64_t difference = std::int64_t{limbs_[i]} - borrow;
    if (i < smaller.limbs_.size()) difference -= smaller.limbs_[i];
    borrow = difference < 0 ? 1 : 0;
    limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
  }
  Trim();
}

int BigUnsigned::BitLength() const noexcept {
  if (limbs_.empty()) return 0;
  return static_cast<int>(limbs_.size() * 32) - std::countl_zero(limbs_.back());
}

UInt128 BigUnsigned::ShiftedRight(int bits, bool& cutNonZero) const noexcept {
  const auto whole = static_cast<std::size_t>(bits / 32);
  const int part = bits % 32;
  cutNonZero = false;
  for (std::size_t i = 0; i < std::min(whole, limbs_.size()); ++i) cutNonZero |= limbs_[i] != 0;
  if (whole < limbs_.size() && part != 0) {
    cutNonZero |= (limbs_[whole] & ((std::uint32_t{1} << part) - 1)) != 0;
  }
  UInt128 result = 0;
  for (std::size_t i = whole; i < limbs_.size(); ++i) {
    const int offset = static_cast<int>((i - whole) * 32) - part;  // where the limb's bit 0 goes
    if (offset >= 128) break;
    result |= offset < 0 ? UInt128{limbs_[i] >> -offset} : UInt128{limbs_[i]} << offset;
  }
  return result;
}

std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b) noexcept {
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
  for (std::size_t i = a.limbs_.size(); i > 0; --i) {
    if (a.limbs_[i - 1] != b.limbs_[i - 1]) return a.limbs_[i - 1] <=> b.limbs_[i - 1];
  }
  return std::strong_ordering::equal;
}

void BigUnsigned::Trim() noexcept {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

// Schoolbook division one bit at a time: the quotients here have at most 128 bits, and the
// operands a few hundred limbs.
UInt128 DivideToWide(BigUnsigned dividend, BigUnsigned divisor, bool& remainderNonZero) {
  UInt128 quotient = 0;
  const int shift = dividend.BitLength() - divisor.BitLength();
  if (shift >= 0) {
    divisor.ShiftLeft(shift);
    for (int i = shift; i >= 0; --i) {
      quotient <<= 1;
      if (dividend >= divisor) {
        dividend.Subtract(divisor);
        quotient |= 1;
      }
      divisor.ShiftRightOne();
    }
  }
  remainderNonZero = dividend.BitLength() != 0;
  return quotient;
}

}  // namespace vd
