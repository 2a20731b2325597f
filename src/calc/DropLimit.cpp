#include "calc/DropLimit.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>

#include "platform/number/BigUnsigned.h"
#include "platform/text/Utf8.h"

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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of a plain form, on either side of the separator.
struct TPlainDigits {
  std::string whole;
  std::string fraction;
};

std::string Written(const TPlainDigits& digits, TNumberFormat format) {
  if (digits.fraction.empty()) return digits.whole;
  return digits.whole + ToUtf8(format.Separator) + digits.fraction;
}

// The plain form of digits with at most one separator, or nullopt for any other text.
std::optional<TPlainDigits> PlainForm(std::string_view text, TNumberFormat format) {
  const std::string separator = ToUtf8(format.Separator);
  std::string_view whole = text;
  std::string_view fraction;
  if (const std::size_t at = text.find(separator); at != std::string_view::npos) {
    whole = text.substr(0, at);
    fraction = text.substr(at + separator.size());
  }
  const auto digitsOnly = [](std::string_view part) {
    for (const char c : part) {
      if (!IsDigit(c)) return false;
    }
    return true;
  };
  if (!digitsOnly(whole) || !digitsOnly(fraction) || whole.size() + fraction.size() == 0) {
    return std::nullopt;
  }
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
  return TPlainDigits{whole.empty() ? "0" : std::string(whole), std::string(fraction)};
}

}  // namespace

TDropLimit::TDropLimit(std::string whole, std::string fraction, DecimalNumber exact,
                       Extended nearest)
    : whole_(std::move(whole)),
      fraction_(std::move(fraction)),
      exact_(std::move(exact)),
      nearest_(nearest) {}

std::variant<TDropLimit, TLimitRefusal> TDropLimit::Read(std::string_view text,
                                                         TNumberFormat format) {
  std::optional<TPlainDigits> digits = PlainForm(text, format);
  if (!digits) return TLimitRefusal::lrNotALimit;
  const std::string plain = Written(*digits, format);
  DecimalNumber exact;
  Extended nearest;
  if (!ScanNumberText(plain, exact, format) || !TryStrToFloat(plain, nearest, format) ||
      exact.digits.empty() || CompareExactly(exact, {100, 0}) != std::strong_ordering::less) {
    return TLimitRefusal::lrNotALimit;
  }
  // Measured in the format it was read in, the one its window shows and stores it in.
  if (plain.size() > kMaxChars) return TLimitRefusal::lrTooLong;
  return TDropLimit(std::move(digits->whole), std::move(digits->fraction), std::move(exact),
                    nearest);
}

std::optional<TDropLimit> TDropLimit::FromText(std::string_view text, TNumberFormat format) {
  std::variant<TDropLimit, TLimitRefusal> read = Read(text, format);
  if (auto* limit = std::get_if<TDropLimit>(&read)) return std::move(*limit);
  return std::nullopt;
}

std::string TDropLimit::Text(TNumberFormat format) const {
  return Written({whole_, fraction_}, format);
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
