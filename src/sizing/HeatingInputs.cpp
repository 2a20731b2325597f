#include "sizing/HeatingInputs.h"

#include <cstddef>
#include <cstdint>

namespace vd {

namespace {

constexpr std::size_t kAmbientDigits = 3;

// 0 < k ≤ 1, exactly: Units ≤ 10^Scale. A decimal that holds past 10^18 units has more than
// eighteen decimals, so its Units, an int64, is below 10^Scale whatever they are.
bool IsDerating(const TExactDecimal& factor) noexcept {
  if (factor.Units <= 0) return false;
  std::int64_t one = 1;
  for (int i = 0; i < factor.Scale; ++i) {
    if (one > INT64_MAX / 10) return true;
    one *= 10;
  }
  return factor.Units <= one;
}

}  // namespace

std::optional<int> ReadAmbientC(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  if (text.empty() || text.size() > kAmbientDigits) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (negative) value = -value;
  if (value < kLowestAmbientC || value > kHighestAmbientC) return std::nullopt;
  return value;
}

std::optional<TExactDecimal> ReadDerating(std::string_view text, TNumberFormat format) {
  const std::optional<TExactDecimal> factor = ReadExactDecimal(text, format);
  if (!factor || !IsDerating(*factor)) return std::nullopt;
  return factor;
}

std::optional<TExactDecimal> ReadDevice(std::string_view text, TNumberFormat format) {
  const std::optional<TExactDecimal> rating = ReadExactDecimal(text, format);
  if (!rating || rating->Units <= 0) return std::nullopt;
  return rating;
}

}  // namespace vd
