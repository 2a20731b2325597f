#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/number/NumberFormat.h"

namespace vd {

// A decimal exactly as typed: Units × 10^−Scale ("0,85" is {85, 2}, "16,0" is {160, 1}). The
// device's rating, the correction factor and the like are compared as these, never as the
// doubles nearest to them.
struct TExactDecimal {
  std::int64_t Units = 0;
  int Scale = 0;
};

// The most significant digits and decimals a text may have: 10^18 and every value of that many
// digits fit 64 bits, so a caller may scale a decimal to a common exponent without overflow.
inline constexpr int kExactDecimalMaxDigits = 18;

// A text under the table's rule for numbers (digits with at most one decimal separator of the
// format, at least one digit) as an exact decimal; none for any other text or one with more
// digits than it can hold (more than kExactDecimalMaxDigits significant digits or decimals).
std::optional<TExactDecimal> ReadExactDecimal(std::string_view text, TNumberFormat format);

// The decimal written with the format's separator and as many decimals as it has ("16,0", "0,85",
// "25").
std::string ExactDecimalText(TExactDecimal value, TNumberFormat format);

}  // namespace vd
