#include "platform/number/Extended.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/number/BitCopy.h"
#include "platform/number/WideInteger.h"

// MSVC does not know GCC's attributes (and warns about them).
#if defined(_MSC_VER) && !defined(__clang__)
#define VD_ALWAYS_INLINE __forceinline
#define VD_NOINLINE __declspec(noinline)
#else
#define VD_ALWAYS_INLINE [[gnu::always_inline]] inline
#define VD_NOINLINE [[gnu::noinline]]
#endif

namespace vd {

namespace {

using U128 = UInt128;

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// A binary format as far as rounding goes: value = significand * 2^(exponent - (bits - 1)) with
// significand < 2^bits; below 2^(bits - 1) only at the lowest exponent (subnormal or zero).
struct BinaryFormat {
  int bits;
  int minExponent;
  int maxExponent;
};

constexpr BinaryFormat kExtendedFormat{64, 1 - Extended::kExponentBias, Extended::kExponentBias};
constexpr BinaryFormat kDoubleFormat{53, -1022, 1023};
constexpr BinaryFormat kSingleFormat{24, -126, 127};

struct Rounded {
  bool overflow;
  std::uint64_t significand;
  int exponent;
};

int BitLength(U128 value) noexcept {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

// Rounds (significand + sticky) * 2^exponent once, to nearest with ties to even, into the
// format: the one rounding step of every operation.
Rounded RoundToFormat(U128 significand, int exponent, bool sticky,
                      const BinaryFormat& format) noexcept {
  if (significand == 0) return {false, 0, format.minExponent};  // below half the lowest bit
  const int lead = exponent + BitLength(significand) - 1;
  int resultExponent = std::max(lead, format.minExponent);
  const int drop = resultExponent - (format.bits - 1) - exponent;
  U128 kept = 0;
  bool roundBit = false;
  if (drop <= 0) {
    kept = significand << -drop;
  } else if (drop > 128) {
    sticky = true;
  } else {
    kept = drop == 128 ? 0 : significand >> drop;
    roundBit = ((significand >> (drop - 1)) & 1) != 0;
    const U128 below = significand & ((U128{1} << (drop - 1)) - 1);
    sticky = sticky || below != 0;
  }
  if (roundBit && (sticky || (kept & 1) != 0)) ++kept;
  if ((kept >> format.bits) != 0) {
    kept >>= 1;
    ++resultExponent;
  }
  if (resultExponent > format.maxExponent) return {true, 0, 0};
  return {false, static_cast<std::uint64_t>(kept), resultExponent};
}

// A finite non-zero value with its integer bit set: value = significand * 2^(exponent - 63);
// subnormals get an exponent below the format's least.
struct Unpacked {
  bool negative;
  std::uint64_t significand;
  int exponent;
};

Unpacked Unpack(Extended value) noexcept {
  std::uint64_t significand = value.Significand();
  int exponent = value.UnbiasedExponent();
  const int shift = std::countl_zero(significand);
  significand <<= shift;
  exponent -= shift;
  return {value.IsNegative(), significand, exponent};
}

// The usual results are normal and carry their bits in the high word (products, quotients,
// sums) or in the low word exactly (integers): those take a short way.
VD_ALWAYS_INLINE Extended PackNormal(bool negative, U128 significand, int exponent, bool sticky,
                                     bool& done) noexcept {
  const std::uint16_t sign = negative ? 0x8000 : 0;
  const auto high = static_cast<std::uint64_t>(significand >> 64);
  const auto low = static_cast<std::uint64_t>(significand);
  done = false;
  if (high == 0) {
    if (low == 0 || sticky) return {};
    const int shift = std::countl_zero(low);
    const int biased = exponent + 63 - shift + Extended::kExponentBias;
    if (biased <= 0 || biased >= Extended::kMaxBiasedExponent) return {};
    done = true;
    return Extended::FromBits(static_cast<std::uint16_t>(sign | biased), low << shift);
  }
  const int shift = std::countl_zero(high);
  int biased = exponent + 127 - shift + Extended::kExponentBias;
  if (biased <= 0 || biased >= Extended::kMaxBiasedExponent) return {};
  const U128 normalized = significand << shift;
  auto kept = static_cast<std::uint64_t>(normalized >> 64);
  const auto rest = static_cast<std::uint64_t>(normalized);
  const bool roundBit = (rest >> 63) != 0;
  if (roundBit && (sticky || (rest << 1) != 0 || (kept & 1) != 0) && ++kept == 0) {
    kept = kIntegerBit;
    if (++biased == Extended::kMaxBiasedExponent) return {};
  }
  done = true;
  return Extended::FromBits(static_cast<std::uint16_t>(sign | biased), kept);
}

VD_NOINLINE Extended PackAny(bool negative, U128 significand, int exponent, bool sticky) noexcept {
  const Rounded r = RoundToFormat(significand, exponent, sticky, kExtendedFormat);
  if (r.overflow) return Extended::Infinity(negative);
  const std::uint16_t sign = negative ? 0x8000 : 0;
  if ((r.significand & kIntegerBit) == 0) return Extended::FromBits(sign, r.significand);
  return Extended::FromBits(
      static_cast<std::uint16_t>(sign | (r.exponent + Extended::kExponentBias)), r.significand);
}

// Every operation ends here: the short way inline, the rest out of line.
VD_ALWAYS_INLINE Extended Pack(bool negative, U128 significand, int exponent,
                               bool sticky) noexcept {
  bool done = false;
  const Extended fast = PackNormal(negative, significand, exponent, sticky, done);
  return done ? fast : PackAny(negative, significand, exponent, sticky);
}

double WideToDouble(U128 value) noexcept {
  return static_cast<double>(static_cast<std::uint64_t>(value >> 64)) * 0x1p64 +
         static_cast<double>(static_cast<std::uint64_t>(value));
}

// (high * 2^64 + low) / divisor for a divisor of 64 significant bits and high < divisor. A
// 128-by-64-bit division instruction is slow where it exists (x86-64) and missing elsewhere;
// two double divisions and two products are faster, and exact after the corrections.
std::uint64_t DivideWord(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                         std::uint64_t& remainder) noexcept {
  const U128 dividend = (U128{high} << 64) | low;
  const double approximateDivisor = static_cast<double>(divisor);
  // Within 2^13 of the quotient: moved below it by 2^14.
  const double estimate = WideToDouble(dividend) / approximateDivisor - 0x1p14;
  const std::uint64_t quotient = estimate > 0 ? static_cast<std::uint64_t>(estimate) : 0;
  U128 rest = dividend - U128{quotient} * divisor;  // below 2^15 divisors
  // The rest of the quotient, a number below 2^15 that doubles give to within one.
  auto more = static_cast<std::uint64_t>(WideToDouble(rest) / approximateDivisor);
  U128 product = U128{more} * divisor;
  if (product > rest) {
    --more;
    product -= divisor;
  }
  rest -= product;
  if (rest >= divisor) {
    ++more;
    rest -= divisor;
  }
  remainder = static_cast<std::uint64_t>(rest);
  return quotient + more;
}

Extended SignedZero(bool negative) noexcept { return Extended::FromBits(negative ? 0x8000 : 0, 0); }

// Both finite and non-zero. Guard bits below the significands keep the sum exact up to a
// sticky bit jammed into the lowest place, which is all the one rounding needs.
Extended AddFinite(Extended a, Extended b) noexcept {
  Unpacked x = Unpack(a);
  Unpacked y = Unpack(b);
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
    std::swap(x, y);
  }
  constexpr int kGuardBits = 62;
  const U128 larger = U128{x.significand} << kGuardBits;
  const int distance = x.exponent - y.exponent;
  U128 smaller = 1;
  if (distance < 126) {
    const U128 aligned = U128{y.significand} << kGuardBits;
    smaller = aligned >> distance;
    if ((smaller << distance) != aligned) smaller |= 1;
  }
  const int exponent = x.exponent - 63 - kGuardBits;
  if (x.negative == y.negative) return Pack(x.negative, larger + smaller, exponent, false);
  const U128 difference = larger - smaller;
  if (difference == 0) return SignedZero(false);
  return Pack(x.negative, difference, exponent, false);
}

}  // namespace

Extended::Extended(double value) noexcept {
  const auto bits = BitCopy<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7FF) {
    *this = fraction != 0 ? NaN() : Infinity(negative);
  } else if (biased == 0) {
    *this = fraction == 0 ? SignedZero(negative) : Pack(negative, fraction, -1074, false);
  } else {  // every normal double is a normal extended: no rounding
    signExponent_ =
        static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (biased - 1023 + kExponentBias));
    significand_ = (fraction << 11) | kIntegerBit;
  }
}

Extended Extended::FromBits(std::uint16_t signAndExponent, std::uint64_t significand) noexcept {
  Extended value;
  value.signExponent_ = signAndExponent;
  value.significand_ = significand;
  return value;
}

Extended Extended::FromScaled(bool negative, std::uint64_t high, std::uint64_t low, int exponent,
                              bool sticky) noexcept {
  const U128 significand = (U128{high} << 64) | low;
  if (significand == 0 && !sticky) return SignedZero(negative);
  return Pack(negative, significand, exponent, sticky);
}

Extended Extended::Infinity(bool negative) noexcept {
  return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | kMaxBiasedExponent),
                  kIntegerBit);
}

// The x87 "real indefinite", which the unit delivers for an invalid operation.
Extended Extended::NaN() noexcept { return FromBits(0xFFFF, 0xC000'0000'0000'0000ULL); }

int Extended::UnbiasedExponent() const noexcept {
  const int biased = BiasedExponent();
  return (biased == 0 ? 1 : biased) - kExponentBias;
}

namespace {

// The rounded value in the format's own bits: sign, biased exponent, fraction.
std::uint64_t NarrowBits(Extended value, const BinaryFormat& format, int exponentBits) {
  const int fractionBits = format.bits - 1;
  const std::uint64_t sign =
      value.IsNegative() ? std::uint64_t{1} << (fractionBits + exponentBits) : 0;
  const std::uint64_t maxBiased = (std::uint64_t{1} << exponentBits) - 1;
  if (value.IsNaN())
    return sign | (maxBiased << fractionBits) | (std::uint64_t{1} << (fractionBits - 1));
  if (value.IsInf()) return sign | (maxBiased << fractionBits);
  if (value.IsZero()) return sign;
  const Unpacked x = Unpack(value);
  const Rounded r = RoundToFormat(x.significand, x.exponent - 63, false, format);
  if (r.overflow) return sign | (maxBiased << fractionBits);
  const std::uint64_t integerBit = std::uint64_t{1} << fractionBits;
  if ((r.significand & integerBit) == 0) return sign | r.significand;  // subnormal or zero
  const auto biased = static_cast<std::uint64_t>(r.exponent - format.minExponent + 1);
  return sign | (biased << fractionBits) | (r.significand - integerBit);
}

}  // namespace

double Extended::ToDouble() const noexcept {
  const int exponent = BiasedExponent() - kExponentBias;
  if (exponent < -1022 || exponent > 1022 || (significand_ & kIntegerBit) == 0) {
    return BitCopy<double>(NarrowBits(*this, kDoubleFormat, 11));
  }
  // The common case, a normal double: round the 11 low bits away, to nearest, ties to even.
  std::uint64_t kept = significand_ >> 11;
  const std::uint64_t cut = significand_ & 0x7FF;
  if (cut > 0x400 || (cut == 0x400 && (kept & 1) != 0)) ++kept;  // may carry into the exponent
  const std::uint64_t sign = IsNegative() ? std::uint64_t{1} << 63 : 0;
  return BitCopy<double>(sign | ((std::uint64_t(exponent + 1022) << 52) + kept));
}

float Extended::ToFloat() const noexcept {
  const int exponent = BiasedExponent() - kExponentBias;
  if (exponent >= -126 && exponent <= 126 && (significand_ & kIntegerBit) != 0) {
    // A normal single: round the 40 low bits away, to nearest, ties to even.
    auto kept = static_cast<std::uint32_t>(significand_ >> 40);
    const std::uint64_t cut = significand_ & ((std::uint64_t{1} << 40) - 1);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 39;
    if (cut > kHalf || (cut == kHalf && (kept & 1) != 0)) ++kept;
    const std::uint32_t sign = IsNegative() ? std::uint32_t{1} << 31 : 0;
    return BitCopy<float>(sign | ((static_cast<std::uint32_t>(exponent + 126) << 23) + kept));
  }
  return BitCopy<float>(static_cast<std::uint32_t>(NarrowBits(*this, kSingleFormat, 8)));
}

std::int64_t Extended::ToInt64() const noexcept {
  constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();
  if (!IsFinite()) return kIndefinite;
  if (IsZero()) return 0;
  const Unpacked x = Unpack(*this);
  if (x.exponent < 0) return 0;
  if (x.exponent >= 63) return kIndefinite;  // also the lowest value itself, which is exact
  const std::uint64_t magnitude = x.significand >> (63 - x.exponent);
  return x.negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

Extended operator-(Extended value) noexcept {
  return Extended::FromBits(static_cast<std::uint16_t>(value.signExponent_ ^ 0x8000),
                            value.significand_);
}

Extended operator+(Extended a, Extended b) noexcept {
  if (a.IsNaN() || b.IsNaN()) return Extended::NaN();
  if (a.IsInf() || b.IsInf()) {
    if (a.IsInf() && b.IsInf() && a.IsNegative() != b.IsNegative()) return Extended::NaN();
    return a.IsInf() ? a : b;
  }
  if (a.IsZero() && b.IsZero()) return SignedZero(a.IsNegative() && b.IsNegative());
  if (a.IsZero()) return b;
  if (b.IsZero()) return a;
  return AddFinite(a, b);
}

Extended operator-(Extended a, Extended b) noexcept { return a + -b; }

Extended operator*(Extended a, Extended b) noexcept {
  if (a.IsNaN() || b.IsNaN()) return Extended::NaN();
  const bool negative = a.IsNegative() != b.IsNegative();
  if (a.IsInf() || b.IsInf()) {
    if (a.IsZero() || b.IsZero()) return Extended::NaN();
    return Extended::Infinity(negative);
  }
  if (a.IsZero() || b.IsZero()) return SignedZero(negative);
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  return Pack(negative, U128{x.significand} * y.significand, x.exponent + y.exponent - 126, false);
}

Extended operator/(Extended a, Extended b) noexcept {
  if (a.IsNaN() || b.IsNaN()) return Extended::NaN();
  const bool negative = a.IsNegative() != b.IsNegative();
  if (a.IsInf()) return b.IsInf() ? Extended::NaN() : Extended::Infinity(negative);
  if (b.IsInf()) return SignedZero(negative);
  if (b.IsZero()) return a.IsZero() ? Extended::NaN() : Extended::Infinity(negative);
  if (a.IsZero()) return SignedZero(negative);
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  // One machine division gives the 64 quotient bits of a normal result (the dividend is halved
  // when needed so that the quotient fills exactly one word), and the remainder against half
  // the divisor decides the rounding. A subnormal result needs a second word.
  const int halve = x.significand >= y.significand ? 1 : 0;
  const int exponent = x.exponent - y.exponent - 128 + halve;
  std::uint64_t remainder = 0;
  const std::uint64_t high = DivideWord(
      x.significand >> halve, halve != 0 ? x.significand << 63 : 0, y.significand, remainder);
  if (exponent + 127 + Extended::kExponentBias > 0) {
    // remainder / divisor against 1/2, without overflowing 2 * remainder.
    const std::uint64_t half = y.significand >> 1;
    const bool evenDivisor = (y.significand & 1) == 0;
    const bool exactlyHalf = evenDivisor && remainder == half;
    const bool atLeastHalf = remainder > half || exactlyHalf;
    return Pack(negative, (U128{high} << 64) | (atLeastHalf ? kIntegerBit : 0), exponent,
                remainder != 0 && !exactlyHalf);
  }
  const std::uint64_t low = DivideWord(remainder, 0, y.significand, remainder);
  return Pack(negative, (U128{high} << 64) | low, exponent, remainder != 0);
}

bool operator==(Extended a, Extended b) noexcept {
  if (a.IsNaN() || b.IsNaN()) return false;
  if (a.IsZero() && b.IsZero()) return true;
  return a.signExponent_ == b.signExponent_ && a.significand_ == b.significand_;
}

std::partial_ordering operator<=>(Extended a, Extended b) noexcept {
  if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
  if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
  if (a.IsNegative() != b.IsNegative()) {
    return a.IsNegative() ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  // Exponent first, then significand: the order of the magnitudes of two finite or infinite
  // values of one sign. Compared field by field, as not every standard library orders pairs
  // with <=>.
  const int exponentA = a.signExponent_ & 0x7FFF;
  const int exponentB = b.signExponent_ & 0x7FFF;
  const std::strong_ordering order =
      exponentA != exponentB ? exponentA <=> exponentB : a.significand_ <=> b.significand_;
  return a.IsNegative() ? 0 <=> order : order;
}

Extended Abs(Extended value) noexcept { return value.IsNegative() ? -value : value; }

Extended Floor(Extended value) noexcept {
  if (!value.IsFinite() || value.IsZero()) return value;
  const bool negative = value.IsNegative();
  const int exponent = value.UnbiasedExponent();
  if (exponent >= 63) return value;
  if (exponent < 0) return negative ? Extended(-1) : SignedZero(false);
  const std::uint64_t fractionMask = (std::uint64_t{1} << (63 - exponent)) - 1;
  const std::uint64_t significand = value.Significand();
  if ((significand & fractionMask) == 0) return value;
  const std::uint64_t whole = significand & ~fractionMask;
  if (!negative) return Extended::FromBits(value.SignAndExponent(), whole);
  // Away from zero by one unit of the integer place, which may carry into the next power of two.
  return Pack(true, U128{whole} + (fractionMask + 1), exponent - 63, false);
}

}  // namespace vd
