#include "calc/VerdictPercent.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <vector>

#include "calc/CalculationRequest.h"
#include "platform/number/NumberText.h"
#include "platform/number/PlatformError.h"
#include "platform/text/Utf8.h"

namespace vd {

namespace {

// A non-negative decimal: whole digits, then fraction digits.
struct TDecimalDigits {
  std::string whole;
  std::string fraction;
};

// A non-negative integer in base 10^9, least significant limb first.
class TDecimalInteger {
 public:
  explicit TDecimalInteger(std::uint64_t value) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    } while (value != 0);
  }

  void Multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    for (; carry != 0; carry /= kBase) limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
  }

  // factor^count, in steps that keep each product within 64 bits.
  void MultiplyByPower(std::uint32_t factor, std::uint32_t stepFactor, int stepCount, int count) {
    for (; count >= stepCount; count -= stepCount) Multiply(stepFactor);
    for (; count > 0; --count) Multiply(factor);
  }

  std::string Digits() const {
    std::string digits = std::to_string(limbs_.back());
    for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
      const std::string part = std::to_string(*limb);
      digits.append(9 - part.size(), '0').append(part);
    }
    return digits;
  }

 private:
  static constexpr std::uint64_t kBase = 1'000'000'000;
  std::vector<std::uint32_t> limbs_;
};

// |dropFraction| × 100 exactly: 53 significant bits times 100 fit in 64 bits.
TDecimalDigits ExactPercent(double dropFraction) {
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(dropFraction), &exponent);
  constexpr int kBits = 53;
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, kBits));
  TDecimalInteger value(significand * 100);
  const int binaryExponent = exponent - kBits;
  if (binaryExponent >= 0) {
    value.MultiplyByPower(2, 1u << 29, 29, binaryExponent);
    return {value.Digits(), {}};
  }
  // m / 2^q = m·5^q / 10^q
  const int places = -binaryExponent;
  constexpr std::uint32_t kFivePower13 = 1'220'703'125;
  value.MultiplyByPower(5, kFivePower13, 13, places);
  std::string digits = value.Digits();
  if (digits.size() <= static_cast<std::size_t>(places)) {
    digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
  }
  const std::size_t split = digits.size() - static_cast<std::size_t>(places);
  return {digits.substr(0, split), digits.substr(split)};
}

// Rounded half up at `places` decimals, without trailing zeros after the point or leading zeros
// before it.
TDecimalDigits Rounded(const TDecimalDigits& exact, std::size_t places) {
  TDecimalDigits rounded = exact;
  if (rounded.fraction.size() > places) {
    const bool up = rounded.fraction[places] >= '5';
    rounded.fraction.resize(places);
    std::string digits = rounded.whole + rounded.fraction;
    std::size_t at = digits.size();
    for (bool carry = up; carry;) {
      if (at == 0) {
        digits.insert(0, 1, '1');
        break;
      }
      --at;
      carry = digits[at] == '9';
      digits[at] = carry ? '0' : static_cast<char>(digits[at] + 1);
    }
    rounded.whole = digits.substr(0, digits.size() - places);
    rounded.fraction = digits.substr(digits.size() - places);
  }
  rounded.fraction.erase(rounded.fraction.find_last_not_of('0') + 1);
  rounded.whole.erase(0, std::min(rounded.whole.find_first_not_of('0'), rounded.whole.size()));
  if (rounded.whole.empty()) rounded.whole = "0";
  return rounded;
}

std::string Written(const TDecimalDigits& number, TNumberFormat format) {
  if (number.fraction.empty()) return number.whole;
  return number.whole + ToUtf8(format.Separator) + number.fraction;
}

// Both number texts; a negative one is below every non-negative one.
std::strong_ordering CompareTexts(const std::string& left, const std::string& right,
                                  TNumberFormat format) {
  DecimalNumber a;
  DecimalNumber b;
  ScanNumberText(left, a, format);
  ScanNumberText(right, b, format);
  if (a.digits.empty()) a.negative = false;
  if (b.digits.empty()) b.negative = false;
  if (a.negative != b.negative)
    return a.negative ? std::strong_ordering::less : std::strong_ordering::greater;
  const long scale = std::min(a.scale, b.scale);
  const auto aligned = [scale](const DecimalNumber& n) {
    if (n.digits.empty()) return std::string();
    std::string digits = n.digits;
    return digits.append(static_cast<std::size_t>(n.scale - scale), '0');
  };
  const std::string x = aligned(a);
  const std::string y = aligned(b);
  const std::strong_ordering magnitude =
      x.size() != y.size() ? x.size() <=> y.size() : x.compare(y) <=> 0;
  return a.negative ? 0 <=> magnitude : magnitude;
}

bool ReadsAsVerdict(const std::string& text, TVerdict verdict, const TDropLimit& limit,
                    TNumberFormat format) {
  const std::strong_ordering order = CompareTexts(text, limit.Text(format), format);
  return verdict == TVerdict::vdExceeds ? order == std::strong_ordering::greater
                                        : order != std::strong_ordering::greater;
}

}  // namespace

std::string ExactPercentText(double dropFraction, TNumberFormat format) {
  const std::string written = Written(Rounded(ExactPercent(dropFraction), SIZE_MAX), format);
  return dropFraction < 0 ? "-" + written : written;
}

std::string VerdictPercentText(double dropFraction, TVerdict verdict,
                               const std::string& precisionText, const TDropLimit& limit,
                               TNumberFormat format) {
  std::string shown;
  int decimals = 0;
  try {
    shown = DisplayText(DropPercent(dropFraction), precisionText, format);
    decimals = StrToInt(precisionText);
  } catch (const EPlatformError& error) {
    return error.Message();
  }
  if (verdict == TVerdict::vdFailed || !std::isfinite(dropFraction) || dropFraction < 0 ||
      ReadsAsVerdict(shown, verdict, limit, format)) {
    return shown;
  }
  const TDecimalDigits exact = ExactPercent(dropFraction);
  // The exact value itself reads on the verdict's side, so the search ends there at the latest.
  for (std::size_t places = static_cast<std::size_t>(std::max(decimals + 1, 0));
       places < exact.fraction.size(); ++places) {
    std::string text = Written(Rounded(exact, places), format);
    if (ReadsAsVerdict(text, verdict, limit, format)) return text;
  }
  return Written(Rounded(exact, exact.fraction.size()), format);
}

}  // namespace vd
