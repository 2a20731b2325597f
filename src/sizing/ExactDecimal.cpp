#include "sizing/ExactDecimal.h"

#include <string>

#include "platform/text/Utf8.h"

namespace vd {

namespace {

std::optional<TExactDecimal> ReadDigits(std::string_view text, TNumberFormat format) {
  TExactDecimal value;
  bool digit = false;
  bool separator = false;
  int significant = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = NextCodePoint(text, pos);
    if (c >= U'0' && c <= U'9') {
      digit = true;
      if (separator && ++value.Scale > kExactDecimalMaxDigits) return std::nullopt;
      // Leading zeros hold no digit of the value.
      if (value.Units == 0 && c == U'0') continue;
      if (++significant > kExactDecimalMaxDigits) return std::nullopt;
      value.Units = value.Units * 10 + static_cast<std::int64_t>(c - U'0');
    } else if (c == format.Separator && !separator) {
      separator = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  return value;
}

}  // namespace

std::optional<TExactDecimal> ReadExactDecimal(std::string_view text, TNumberFormat format) {
  if (std::optional<TExactDecimal> value = ReadDigits(text, format)) return value;
  // "1,0000000000000000000000" is exactly 1 whatever its length: zeros at the end of the decimals
  // hold nothing, and are dropped where the digits as typed would not fit.
  std::string separator;
  AppendUtf8(separator, format.Separator);
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view trimmed = text;
  while (trimmed.size() > at + separator.size() && trimmed.back() == '0') trimmed.remove_suffix(1);
  if (trimmed.size() == text.size()) return std::nullopt;
  return ReadDigits(trimmed, format);
}

std::string ExactDecimalText(TExactDecimal value, TNumberFormat format) {
  const bool negative = value.Units < 0;
  // Through the unsigned type: the lowest 64-bit value has no positive counterpart.
  std::uint64_t magnitude = static_cast<std::uint64_t>(value.Units);
  if (negative) magnitude = ~magnitude + 1;
  std::string digits = std::to_string(magnitude);
  std::string text = negative ? "-" : "";
  if (value.Scale <= 0) {
    if (magnitude != 0) digits.append(static_cast<std::size_t>(-value.Scale), '0');
    return text + digits;
  }
  const auto scale = static_cast<std::size_t>(value.Scale);
  if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
  text.append(digits, 0, digits.size() - scale);
  AppendUtf8(text, format.Separator);
  text.append(digits, digits.size() - scale);
  return text;
}

}  // namespace vd
