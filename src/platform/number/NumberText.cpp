#include "platform/number/NumberText.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>

#include "platform/number/DecimalConversion.h"
#include "platform/number/FloatMath.h"
#include "platform/number/PlatformError.h"
#include "platform/text/Utf8.h"

namespace vd {

namespace {

bool IsDigit(char32_t c) noexcept { return c >= U'0' && c <= U'9'; }

// Reads the number syntax; false when the text is no number.
class NumberScanner {
 public:
  NumberScanner(std::string_view text, TNumberFormat format) noexcept
      : text_(text), separator_(format.Separator) {}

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

Extended ExactPowerOfTen(int exponent) noexcept {
  static const std::array<Extended, kExactPowers + 1> powers = [] {
    std::array<Extended, kExactPowers + 1> table;
    Extended power = 1;
    for (Extended& p : table) {
      p = power;
      power *= 10;
    }
    return table;
  }();
  return powers[static_cast<std::size_t>(exponent)];
}

// The extended value nearest to the number; infinite beyond the extended range.
Extended NearestExtended(const DecimalNumber& number) {
  if (number.digits.size() <= 19 && std::labs(number.scale) <= kExactPowers) {
    // Both operands are exact, so the one rounding of the multiplication or division is the
    // nearest value: the common short texts need no big-integer arithmetic.
    std::uint64_t integer = 0;
    for (const char digit : number.digits) integer = integer * 10 + std::uint64_t(digit - '0');
    Extended magnitude = integer;
    if (number.scale < 0) magnitude /= ExactPowerOfTen(int(-number.scale));
    if (number.scale > 0) magnitude *= ExactPowerOfTen(int(number.scale));
    return number.negative ? -magnitude : magnitude;
  }
  return DecimalToExtended(number.negative, number.digits, number.scale);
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

SignificantDigits SignificantDigitsOf(Extended magnitude) {
  const FifteenDigits rounded = RoundToFifteenDigits(magnitude);
  SignificantDigits result{};
  std::to_chars(result.digit.data(), result.digit.data() + result.digit.size(), rounded.digits);
  result.count = result.digit.size();
  result.exponent = rounded.exponent;
  while (result.count > 1 && result.digit[result.count - 1] == '0') --result.count;
  return result;
}

std::string SpecialValueText(Extended value) {
  if (value.IsNaN()) return "NAN";
  return value.IsNegative() ? "-INF" : "INF";
}

}  // namespace

bool ScanNumberText(std::string_view text, DecimalNumber& number, TNumberFormat format) {
  number = DecimalNumber{};
  return NumberScanner(text, format).Scan(number);
}

bool TryStrToFloat(std::string_view text, Extended& value, TNumberFormat format) noexcept {
  try {
    DecimalNumber number;
    if (!ScanNumberText(text, number, format)) return false;
    // Underflow is no error: the nearest value, subnormal or 0, is kept.
    const Extended nearest = NearestExtended(number);
    if (nearest.IsInf()) return false;
    value = nearest;
    return true;
  } catch (const std::bad_alloc&) {
    return false;  // a text too long to hold is no number either
  }
}

Extended StrToFloat(std::string_view text, TNumberFormat format) {
  Extended value;
  if (!TryStrToFloat(text, value, format)) throw FloatConvertError(text);
  return value;
}

std::optional<float> TextToSingle(std::string_view text, TNumberFormat format) {
  Extended value;
  if (!TryStrToFloat(text, value, format)) return std::nullopt;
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

std::string FloatToStr(Extended value, TNumberFormat format) {
  if (!value.IsFinite()) return SpecialValueText(value);
  if (value.IsZero()) return "0";
  const SignificantDigits rounded = SignificantDigitsOf(Abs(value));
  const std::string separator = ToUtf8(format.Separator);
  const int exponent = rounded.exponent;

  std::string text;
  text.reserve(32);
  if (value.IsNegative()) text += '-';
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

namespace {

// F = 1/10^N or 10^N computed in extended and stored as double. Beyond the exact powers the
// factor leaves the double range and a store raises the arithmetic error; no caller goes there.
double ScaleFactor(int digit, long long places) {
  const Extended power = places <= kExactPowers
                             ? ExactPowerOfTen(static_cast<int>(places))
                             : DecimalToExtended(false, "1", static_cast<long>(places));
  return StoreDouble(digit < 0 ? Divide(1, power) : power);
}

// The factors of N decimals, the one case every request takes, computed once.
double DecimalFactor(int places) {
  static const std::array<double, kExactPowers + 1> factors = [] {
    std::array<double, kExactPowers + 1> table{};
    for (int n = 0; n <= kExactPowers; ++n) table[std::size_t(n)] = ScaleFactor(-n, n);
    return table;
  }();
  return factors[static_cast<std::size_t>(places)];
}

}  // namespace

double RoundTo(double value, int digit) {
  const long long places = std::llabs(static_cast<long long>(digit));
  const double factor = digit < 0 && places <= kExactPowers
                            ? DecimalFactor(static_cast<int>(places))
                            : ScaleFactor(digit, places);
  const Extended quotient = Divide(value, factor);

  const Extended whole = Floor(quotient);
  const Extended twoTo63(0x1p63);
  if (!(whole >= -twoTo63 && whole < twoTo63)) throw InvalidOpError();
  std::int64_t n = whole.ToInt64();
  const Extended fraction = quotient - whole;  // exact
  if (fraction > 0.5 || (fraction == 0.5 && n % 2 != 0)) {
    if (n == std::numeric_limits<std::int64_t>::max()) throw InvalidOpError();
    ++n;
  }
  return StoreDouble(Extended(n) * factor);
}

}  // namespace vd
