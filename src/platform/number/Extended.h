#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

namespace vd {

// The x87 80-bit extended format in software, so that every target computes the very bits that
// the x87 unit computes: a sign, a 15-bit biased exponent and a 64-bit significand with an
// explicit integer bit, rounding to nearest with ties to even, gradual underflow, and overflow to
// an infinity. An invalid operation gives a NaN; the stores of FloatMath turn infinities and NaNs
// into the platform's errors, as the unit's enabled exceptions would.
class Extended {
 public:
  static constexpr int kSignificandBits = 64;
  static constexpr int kExponentBias = 16383;
  static constexpr std::uint16_t kMaxBiasedExponent = 0x7FFF;

  constexpr Extended() noexcept = default;  // +0
  Extended(double value) noexcept;          // exact
  Extended(float value) noexcept : Extended(static_cast<double>(value)) {}
  template <std::integral T>
  Extended(T value) noexcept : Extended(FromInteger(value)) {}

  // The two fields as the x87 unit stores them: sign and biased exponent, then the significand.
  static Extended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) noexcept;
  // The value (negative ? -1 : 1) * (high * 2^64 + low + (sticky ? a little : 0)) * 2^exponent,
  // rounded once to nearest, ties to even. "A little" is less than half of the lowest bit of
  // low: sticky stands for non-zero bits that were cut off below it.
  static Extended FromScaled(bool negative, std::uint64_t high, std::uint64_t low, int exponent,
                             bool sticky) noexcept;
  static Extended Infinity(bool negative = false) noexcept;
  static Extended NaN() noexcept;

  std::uint16_t SignAndExponent() const noexcept { return signExponent_; }
  std::uint64_t Significand() const noexcept { return significand_; }
  // The exponent e with value = significand * 2^(e - 63) for finite values, subnormals included.
  int UnbiasedExponent() const noexcept;

  bool IsNegative() const noexcept { return (signExponent_ & 0x8000) != 0; }
  bool IsZero() const noexcept { return BiasedExponent() == 0 && significand_ == 0; }
  bool IsNaN() const noexcept {
    return BiasedExponent() == kMaxBiasedExponent && (significand_ << 1) != 0;
  }
  bool IsInf() const noexcept {
    return BiasedExponent() == kMaxBiasedExponent && (significand_ << 1) == 0;
  }
  bool IsFinite() const noexcept { return BiasedExponent() != kMaxBiasedExponent; }

  // Nearest to even, subnormals and overflow to infinity included.
  double ToDouble() const noexcept;
  float ToFloat() const noexcept;
  // Truncates towards zero; outside the 64-bit range (and for NaN) the x87 "integer indefinite",
  // the lowest 64-bit value.
  std::int64_t ToInt64() const noexcept;

  friend Extended operator-(Extended value) noexcept;
  friend Extended operator+(Extended a, Extended b) noexcept;
  friend Extended operator-(Extended a, Extended b) noexcept;
  friend Extended operator*(Extended a, Extended b) noexcept;
  friend Extended operator/(Extended a, Extended b) noexcept;
  friend bool operator==(Extended a, Extended b) noexcept;
  friend std::partial_ordering operator<=>(Extended a, Extended b) noexcept;

  Extended& operator+=(Extended other) noexcept { return *this = *this + other; }
  Extended& operator-=(Extended other) noexcept { return *this = *this - other; }
  Extended& operator*=(Extended other) noexcept { return *this = *this * other; }
  Extended& operator/=(Extended other) noexcept { return *this = *this / other; }

 private:
  std::uint16_t BiasedExponent() const noexcept { return signExponent_ & 0x7FFF; }

  template <std::integral T>
  static Extended FromInteger(T value) noexcept {
    if constexpr (std::is_signed_v<T>) {
      const bool negative = value < 0;
      const auto magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                      : static_cast<std::uint64_t>(value);
      return FromScaled(negative, 0, magnitude, 0, false);
    } else {
      return FromScaled(false, 0, static_cast<std::uint64_t>(value), 0, false);
    }
  }

  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};

Extended Abs(Extended value) noexcept;
// Rounds towards minus infinity to an integer; exact.
Extended Floor(Extended value) noexcept;

}  // namespace vd
