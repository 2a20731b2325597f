#include "platform/NumberText.h"

#include <locale.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/DecimalSeparator.h"
#include "platform/FloatMath.h"
#include "platform/PlatformError.h"
#include "platform/Utf8.h"

namespace vd {

namespace {

// Qt installs the user's locale process-wide at start-up; strtold must not see it, so it runs
// under this fixed "C" locale object.
locale_t CLocale() noexcept {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

bool IsDigit(char32_t c) noexcept { return c >= U'0' && c <= U'9'; }

// A number text taken apart: value = (negative ? -1 : 1) * digits * 10^scale.
struct DecimalNumber {
  bool negative = false;
  std::string digits;  // the mantissa's digits without leading zeros
  long scale = 0;
};

// Reads the number syntax; false when the text is no number.
class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) noexcept
      : text_(text), separator_(DecimalSeparator()) {}

  bool Scan(DecimalNumber& number) {
    SkipBlanks();
    if (Peek() == U'+' || Peek() == U'-') number.negative = Take() == U'-';
    if (!ScanMantissa(number)) return false;
    if (Peek() == U'E' || Peek() == U'e') {
      Take();
      number.scale += ScanExponent();
    }
    SkipBlanks();
    return AtEnd();
  }

 private:
  bool AtEnd() const noexcept { return pos_ >= text_.size(); }

  char32_t Peek() const noexcept {
    if (AtEnd()) return 0;
    const auto byte = static_cast<unsigned char>(text_[pos_]);
    if (byte < 0x80) return byte;
    std::size_t pos = pos_;
    return NextCodePoint(text_, pos);
  }

  char32_t Take() noexcept {
    const auto byte = static_cast<unsigned char>(text_[pos_]);
    if (byte < 0x80) {
      ++pos_;
      return byte;
    }
    return NextCodePoint(text_, pos_);
  }

  void SkipBlanks() noexcept {
    while (!AtEnd() && text_[pos_] == ' ') ++pos_;
  }

  bool ScanMantissa(DecimalNumber& number) {
    bool has_separator = false;
    bool has_digit = false;
    while (!AtEnd()) {
      const char32_t c = Peek();
      if (IsDigit(c)) {
        Take();
        has_digit = true;
        if (c != U'0' || !number.digits.empty()) number.digits += static_cast<char>(c);
        if (has_separator) --number.scale;
      } else if (c == separator_ && !has_separator) {
        Take();
        has_separator = true;
      } else {
        break;
      }
    }
    return has_digit || has_separator;
  }

  // Digits are taken while their value is below 500, so the exponent stays below 5000 and a
  // longer run of digits leaves the rest unread (and the text no number).
  int ScanExponent() noexcept {
    bool negative = false;
    if (Peek() == U'+' || Peek() == U'-') negative = Take() == U'-';
    int exponent = 0;
    while (exponent < 500 && IsDigit(Peek())) exponent = exponent * 10 + int(Take() - U'0');
    return negative ? -exponent : exponent;
  }

  std::string_view text_;
  char32_t separator_;
  std::size_t pos_ = 0;
};

// Powers of ten up to 10^27 are exact in extended (5^27 < 2^64).
constexpr int kExactPowers = 27;

long double ExactPowerOfTen(int exponent) noexcept {
  long double power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// The extended value nearest to the number; infinite beyond the extended range.
long double NearestExtended(const DecimalNumber& number) noexcept {
  long double magnitude = 0;
  if (number.digits.empty()) {
    magnitude = 0;
  } else if (number.digits.size() <= 19 && std::labs(number.scale) <= kExactPowers) {
    // Both operands are exact, so the one rounding of the multiplication or division is the
    // nearest value: the common short texts need no decimal-to-binary conversion.
    std::uint64_t integer = 0;
    for (const char digit : number.digits) integer = integer * 10 + std::uint64_t(digit - '0');
    const long double power = ExactPowerOfTen(int(std::labs(number.scale)));
    magnitude = number.scale < 0 ? static_cast<long double>(integer) / power
                                 : static_cast<long double>(integer) * power;
  } else {
    const std::string c_text = number.digits + 'e' + std::to_string(number.scale);
    magnitude = strtold_l(c_text.c_str(), nullptr, CLocale());
  }
  return number.negative ? -magnitude : magnitude;
}

// Exact when the value's significand and the power of ten fit in 64 bits, which covers every
// value that can be a tie at the 15th significant digit.
bool IsTieAtFifteenDigits(long double magnitude) noexcept {
  int binary_exponent = 0;
  const long double fraction = std::frexp(magnitude, &binary_exponent);
  auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  int exponent = binary_exponent - 64;
  if (significand == 0) return false;
  const int trailing_zeros = std::countr_zero(significand);
  significand >>= trailing_zeros;
  exponent += trailing_zeros;
  constexpr std::uint64_t kLow = 1'000'000'000'000'000ULL;  // 10^15
  constexpr std::uint64_t kHigh = 10 * kLow;
  // magnitude = significand * 2^exponent with an odd significand. It is a tie exactly when it
  // equals a 16-digit integer ending in 5 times a power of ten.
  if (exponent >= 0) {
    // Then the 16 digits are significand / 5^exponent, and they must be odd: ending in 5.
    std::uint64_t digits = significand;
    for (int i = 0; i < exponent; ++i) {
      if (digits % 5 != 0) return false;
      digits /= 5;
    }
    return digits >= kLow && digits < kHigh && digits % 10 == 5;
  }
  // magnitude = significand * 5^k / 10^k: the 16 digits are significand * 5^k, always odd and a
  // multiple of 5.
  std::uint64_t digits = significand;
  for (int k = -exponent; k > 0; --k) {
    if (digits >= kHigh / 5) return false;
    digits *= 5;
  }
  return digits >= kLow;
}

// The 15 significant digits of a positive finite value, an exact tie rounded away from zero, with
// trailing zeros dropped: value ~ d1.d2d3... * 10^exponent.
struct SignificantDigits {
  std::array<char, 15> digit;
  std::size_t count;
  int exponent;

  std::string_view Digits(std::size_t from = 0) const noexcept {
    return {digit.data() + from, count - from};
  }
};

// to_chars rounds correctly (ties to even) and never reads the locale. Values that are doubles,
// as nearly all values written are, take the much faster double conversion.
std::string_view ScientificDigits(long double magnitude, int precision, char (&buffer)[64]) {
  const auto as_double = static_cast<double>(magnitude);
  const std::to_chars_result written =
      static_cast<long double>(as_double) == magnitude
          ? std::to_chars(buffer, buffer + sizeof buffer, as_double, std::chars_format::scientific,
                          precision)
          : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                          precision);
  return {buffer, std::size_t(written.ptr - buffer)};
}

void RoundUpLastDigit(SignificantDigits& rounded) noexcept {
  std::size_t i = rounded.digit.size();
  while (i > 0 && rounded.digit[i - 1] == '9') rounded.digit[--i] = '0';
  if (i > 0) {
    ++rounded.digit[i - 1];
  } else {
    rounded.digit[0] = '1';
    ++rounded.exponent;
  }
}

SignificantDigits RoundToFifteenDigits(long double magnitude) {
  // A tie has exactly 16 significant digits, written exactly, and is then rounded up here;
  // otherwise the correct rounding to 15 digits is the answer.
  const bool tie = IsTieAtFifteenDigits(magnitude);
  char buffer[64];
  const std::string_view text = ScientificDigits(magnitude, tie ? 15 : 14, buffer);
  SignificantDigits rounded{};
  std::size_t pos = 0;
  for (; text[pos] != 'e'; ++pos) {
    if (text[pos] != '.' && rounded.count < rounded.digit.size())
      rounded.digit[rounded.count++] = text[pos];
  }
  const char* exponent = text.data() + pos + 1;
  if (*exponent == '+') ++exponent;
  std::from_chars(exponent, text.data() + text.size(), rounded.exponent);
  if (tie) RoundUpLastDigit(rounded);
  while (rounded.count > 1 && rounded.digit[rounded.count - 1] == '0') --rounded.count;
  return rounded;
}

std::string SpecialValueText(long double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

}  // namespace

bool TryStrToFloat(std::string_view text, long double& value) noexcept {
  DecimalNumber number;
  if (!NumberScanner(text).Scan(number)) return false;
  // Underflow is no error: the nearest value, subnormal or 0, is kept.
  const long double nearest = NearestExtended(number);
  if (std::isinf(nearest)) return false;
  value = nearest;
  return true;
}

long double StrToFloat(std::string_view text) {
  long double value = 0;
  if (!TryStrToFloat(text, value)) throw FloatConvertError(text);
  return value;
}

std::optional<float> TextToSingle(std::string_view text) {
  long double value = 0;
  if (!TryStrToFloat(text, value)) return std::nullopt;
  return StoreSingle(value);
}

int StrToInt(std::string_view text) {
  std::size_t pos = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) pos = 1;
  if (pos == text.size()) throw IntConvertError(text);
  const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<int>::min()}
                                      : std::int64_t{std::numeric_limits<int>::max()};
  std::int64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') throw IntConvertError(text);
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) throw IntConvertError(text);
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

std::string FloatToStr(long double value) {
  if (!std::isfinite(value)) return SpecialValueText(value);
  if (value == 0) return "0";
  const SignificantDigits rounded = RoundToFifteenDigits(std::fabs(value));
  const std::string separator = ToUtf8(DecimalSeparator());
  const int exponent = rounded.exponent;

  std::string text;
  text.reserve(32);
  if (value < 0) text += '-';
  if (exponent < -4 || exponent > 14) {
    text += rounded.digit[0];
    if (rounded.count > 1) (text += separator) += rounded.Digits(1);
    text += 'E';
    text += std::to_string(exponent);
  } else if (exponent < 0) {
    (text += '0') += separator;
    text.append(std::size_t(-exponent - 1), '0');
    text += rounded.Digits();
  } else {
    const auto integer_digits = std::size_t(exponent) + 1;
    if (rounded.count <= integer_digits) {
      text += rounded.Digits();
      text.append(integer_digits - rounded.count, '0');
    } else {
      text.append(rounded.digit.data(), integer_digits);
      (text += separator) += rounded.Digits(integer_digits);
    }
  }
  return text;
}

double RoundTo(double value, int digit) {
  const long long places = std::llabs(static_cast<long long>(digit));
  // Beyond the exact powers the factor leaves the double range and a store below raises the
  // arithmetic error; no caller goes there.
  const long double power = places <= kExactPowers
                                ? ExactPowerOfTen(static_cast<int>(places))
                                : std::pow(10.0L, static_cast<long double>(places));
  const double factor = StoreDouble(digit < 0 ? Divide(1, power) : power);
  const long double quotient = Divide(value, factor);

  // Half to even by hand, so that nothing depends on the current rounding mode.
  const long double whole = std::floor(quotient);
  constexpr long double kTwoTo63 = 0x1p63L;
  if (!(whole >= -kTwoTo63 && whole < kTwoTo63)) throw InvalidOpError();
  auto n = static_cast<std::int64_t>(whole);
  const long double fraction = quotient - whole;  // exact
  if (fraction > 0.5L || (fraction == 0.5L && n % 2 != 0)) {
    if (n == std::numeric_limits<std::int64_t>::max()) throw InvalidOpError();
    ++n;
  }
  return StoreDouble(static_cast<long double>(n) * factor);
}

}  // namespace vd
