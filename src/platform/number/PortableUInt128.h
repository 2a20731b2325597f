#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

#if defined(_MSC_VER) && !defined(__clang__) && (defined(_M_X64) || defined(_M_ARM64))
#include <intrin.h>
#endif

namespace vd {

namespace detail {

// The high half of a value converted as the built-in type converts it. A free function declared
// before the class: Clang 14 cannot evaluate a member template defined after a constexpr use in
// the class (the static_asserts of its tests, under Emscripten).
template <std::integral T>
constexpr std::uint64_t SignFill(T value) noexcept {
  if constexpr (std::is_signed_v<T>) {
    return value < 0 ? ~std::uint64_t{0} : 0;
  } else {
    return 0;
  }
}

}  // namespace detail

// An unsigned 128-bit integer from two 64-bit halves, for compilers without a built-in one
// (MSVC). It behaves as the built-in type does, wrapping modulo 2^128, for what the extended
// arithmetic uses; a shift count must lie in [0, 127], and a divisor is a non-zero 32-bit word.
class PortableUInt128 {
 public:
  constexpr PortableUInt128() noexcept = default;
  // As the built-in type converts: a negative value is sign-extended.
  template <std::integral T>
  constexpr PortableUInt128(T value) noexcept  // NOLINT(google-explicit-constructor)
      : high_(detail::SignFill(value)), low_(static_cast<std::uint64_t>(value)) {}

  template <std::integral T>
  explicit constexpr operator T() const noexcept {
    if constexpr (std::same_as<T, bool>) {
      return (high_ | low_) != 0;
    } else {
      return static_cast<T>(low_);
    }
  }

  friend constexpr bool operator==(const PortableUInt128&, const PortableUInt128&) = default;
  // The high half is declared first, so the member-wise order is the numeric one.
  friend constexpr std::strong_ordering operator<=>(const PortableUInt128&,
                                                    const PortableUInt128&) = default;

  friend constexpr PortableUInt128 operator|(PortableUInt128 a, PortableUInt128 b) noexcept {
    return FromHalves(a.high_ | b.high_, a.low_ | b.low_);
  }
  friend constexpr PortableUInt128 operator&(PortableUInt128 a, PortableUInt128 b) noexcept {
    return FromHalves(a.high_ & b.high_, a.low_ & b.low_);
  }
  friend constexpr PortableUInt128 operator^(PortableUInt128 a, PortableUInt128 b) noexcept {
    return FromHalves(a.high_ ^ b.high_, a.low_ ^ b.low_);
  }

  friend constexpr PortableUInt128 operator<<(PortableUInt128 a, int count) noexcept {
    if (count == 0) return a;  // a 64-bit shift by 64 below would be undefined
    if (count >= 64) return FromHalves(a.low_ << (count - 64), 0);
    return FromHalves((a.high_ << count) | (a.low_ >> (64 - count)), a.low_ << count);
  }
  friend constexpr PortableUInt128 operator>>(PortableUInt128 a, int count) noexcept {
    if (count == 0) return a;
    if (count >= 64) return FromHalves(0, a.high_ >> (count - 64));
    return FromHalves(a.high_ >> count, (a.low_ >> count) | (a.high_ << (64 - count)));
  }

  friend constexpr PortableUInt128 operator+(PortableUInt128 a, PortableUInt128 b) noexcept {
    const std::uint64_t low = a.low_ + b.low_;
    const std::uint64_t carry = low < a.low_ ? 1 : 0;
    return FromHalves(a.high_ + b.high_ + carry, low);
  }
  friend constexpr PortableUInt128 operator-(PortableUInt128 a, PortableUInt128 b) noexcept {
    const std::uint64_t borrow = a.low_ < b.low_ ? 1 : 0;
    return FromHalves(a.high_ - b.high_ - borrow, a.low_ - b.low_);
  }
  friend constexpr PortableUInt128 operator*(PortableUInt128 a, PortableUInt128 b) noexcept {
    PortableUInt128 product = WideProduct(a.low_, b.low_);
    // The high halves' cross products only reach the high word; their own product is gone.
    product.high_ += a.high_ * b.low_ + a.low_ * b.high_;
    return product;
  }

  // Long division: the high half at once, then the low half by 32-bit digits, each step
  // dividing a remainder below the divisor with the next digit appended, which fits 64 bits.
  friend constexpr PortableUInt128 operator/(PortableUInt128 a, std::uint32_t divisor) noexcept {
    std::uint64_t remainder = 0;
    return DivideByWord(a, divisor, remainder);
  }
  friend constexpr PortableUInt128 operator%(PortableUInt128 a, std::uint32_t divisor) noexcept {
    std::uint64_t remainder = 0;
    DivideByWord(a, divisor, remainder);
    return remainder;
  }

  constexpr PortableUInt128& operator++() noexcept {
    if (++low_ == 0) ++high_;
    return *this;
  }

  constexpr PortableUInt128& operator|=(PortableUInt128 b) noexcept { return *this = *this | b; }
  constexpr PortableUInt128& operator&=(PortableUInt128 b) noexcept { return *this = *this & b; }
  constexpr PortableUInt128& operator^=(PortableUInt128 b) noexcept { return *this = *this ^ b; }
  constexpr PortableUInt128& operator<<=(int count) noexcept { return *this = *this << count; }
  constexpr PortableUInt128& operator>>=(int count) noexcept { return *this = *this >> count; }
  constexpr PortableUInt128& operator+=(PortableUInt128 b) noexcept { return *this = *this + b; }
  constexpr PortableUInt128& operator-=(PortableUInt128 b) noexcept { return *this = *this - b; }
  constexpr PortableUInt128& operator*=(PortableUInt128 b) noexcept { return *this = *this * b; }
  constexpr PortableUInt128& operator/=(std::uint32_t divisor) noexcept {
    return *this = *this / divisor;
  }

 private:
  static constexpr PortableUInt128 FromHalves(std::uint64_t high, std::uint64_t low) noexcept {
    PortableUInt128 value;
    value.high_ = high;
    value.low_ = low;
    return value;
  }

  static constexpr PortableUInt128 WideProduct(std::uint64_t a, std::uint64_t b) noexcept {
#if defined(_MSC_VER) && !defined(__clang__) && defined(_M_X64)
    if (!std::is_constant_evaluated()) {
      std::uint64_t high = 0;
      const std::uint64_t low = _umul128(a, b, &high);
      return FromHalves(high, low);
    }
#elif defined(_MSC_VER) && !defined(__clang__) && defined(_M_ARM64)
    if (!std::is_constant_evaluated()) return FromHalves(__umulh(a, b), a * b);
#endif
    return WideProductByHalves(a, b);
  }

  // Schoolbook on 32-bit halves: no partial product or sum below overflows 64 bits.
  static constexpr PortableUInt128 WideProductByHalves(std::uint64_t a, std::uint64_t b) noexcept {
    constexpr std::uint64_t kHalfMask = 0xFFFF'FFFF;
    const std::uint64_t aLow = a & kHalfMask;
    const std::uint64_t aHigh = a >> 32;
    const std::uint64_t bLow = b & kHalfMask;
    const std::uint64_t bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (highLow & kHalfMask) + (lowHigh & kHalfMask);
    return FromHalves(highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
                      (middle << 32) | (lowLow & kHalfMask));
  }

  static constexpr PortableUInt128 DivideByWord(PortableUInt128 a, std::uint32_t divisor,
                                                std::uint64_t& remainder) noexcept {
    const std::uint64_t high = a.high_ / divisor;
    const std::uint64_t upper = ((a.high_ % divisor) << 32) | (a.low_ >> 32);
    const std::uint64_t lower = ((upper % divisor) << 32) | (a.low_ & 0xFFFF'FFFF);
    remainder = lower % divisor;
    return FromHalves(high, ((upper / divisor) << 32) | (lower / divisor));
  }

  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

}  // namespace vd
