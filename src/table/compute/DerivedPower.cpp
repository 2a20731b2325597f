#include "table/compute/DerivedPower.h"

#include <cstdint>

#include "platform/number/DecimalConversion.h"
#include "platform/number/Extended.h"
#include "platform/number/FloatMath.h"
#include "platform/number/NumberText.h"
#include "platform/number/PlatformError.h"
#include "platform/text/Utf8.h"
#include "table/compute/TableNumber.h"

namespace vd {

namespace {

// digits × 10^scale, compared with 1 without rounding: "1,0000000001" must not pass as 1.
bool AtMostOne(const DecimalNumber& number) {
  const long magnitude = static_cast<long>(number.digits.size()) + number.scale;
  if (magnitude <= 0) return true;
  if (magnitude > 1) return false;
  if (number.digits[0] != '1') return false;
  return number.digits.find_first_not_of('0', 1) == std::string::npos;
}

// mantissa × 10^scale in fixed notation: the table's rule has no exponent.
std::string FixedText(std::uint64_t mantissa, long scale, TNumberFormat format) {
  std::string digits = std::to_string(mantissa);
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    ++scale;
  }
  if (scale >= 0) return digits + std::string(static_cast<std::size_t>(scale), '0');
  std::string separator;
  AppendUtf8(separator, format.Separator);
  const long point = static_cast<long>(digits.size()) + scale;
  if (point <= 0) {
    return "0" + separator + std::string(static_cast<std::size_t>(-point), '0') + digits;
  }
  const auto at = static_cast<std::size_t>(point);
  return digits.substr(0, at) + separator + digits.substr(at);
}

bool ReadsBack(const std::string& text, float power, TNumberFormat format) {
  try {
    const std::optional<float> read = TextToSingle(text, format);
    return read && *read == power;
  } catch (const EPlatformError&) {
    return false;  // a candidate beyond the single range
  }
}

std::uint64_t PowerOfTen(int exponent) {
  std::uint64_t value = 1;
  while (exponent-- > 0) value *= 10;
  return value;
}

}  // namespace

std::optional<float> ReadDemandFactor(std::string_view text) {
  if (text.empty()) return 1.0f;
  DecimalNumber number;
  if (!IsTableNumber(text) || !ScanNumberText(text, number, kTableNumberFormat)) {
    return std::nullopt;
  }
  if (number.digits.empty() || !AtMostOne(number)) return std::nullopt;
  // "08" or "01" was probably meant as "0,8" or "0,1", as the main window asks of its inputs.
  if (text.size() > 1 && text[0] == '0' && text[1] != ',') return std::nullopt;
  const std::optional<float> factor = TextToSingle(text, kTableNumberFormat);
  if (!factor || !(*factor > 0)) return std::nullopt;
  return factor;
}

float InstalledPower(std::span<const float> powers) {
  Extended sum;
  for (const float power : powers) sum += Extended{power};
  return StoreSingle(sum);
}

float DesignPower(float installed, float factor) {
  return StoreSingle(Extended{factor} * Extended{installed});
}

// Fifteen digits come near enough to the stored value that at each length the nearest text and
// its two neighbours include every text of that length that reads back; nine digits always do.
std::string PowerText(float power, TNumberFormat format) {
  if (!(power > 0)) return "0";
  const FifteenDigits near = RoundToFifteenDigits(Extended{power});
  for (int length = 1; length <= 15; ++length) {
    const std::uint64_t unit = PowerOfTen(15 - length);
    std::uint64_t rounded = near.digits / unit;
    const std::uint64_t rest = near.digits % unit;
    if (rest * 2 > unit || (rest * 2 == unit && rounded % 2 == 1)) ++rounded;
    const long scale = near.exponent - length + 1;
    for (const std::uint64_t candidate : {rounded, rounded - 1, rounded + 1}) {
      if (candidate == 0) continue;
      std::string text = FixedText(candidate, scale, format);
      if (ReadsBack(text, power, format)) return text;
    }
  }
  return FixedText(near.digits, near.exponent - 14, format);
}

}  // namespace vd
