#pragma once

#include <optional>
#include <string_view>

#include "platform/number/NumberFormat.h"
#include "sizing/ExactDecimal.h"

namespace vd {

// The readers of the numbers that heating is checked with, one per input, for every place that
// takes them: a table's row and the command's options, and the check window's boxes (desktop and
// page). Each says only whether a text is a value of its input; the caller says why not in its
// own words (a row's fault under its column, a box's refusal, a usage line).

// The medium temperature the norm's correction covers (table 1.3.3's columns), in °C.
inline constexpr int kLowestAmbientC = -5;
inline constexpr int kHighestAmbientC = 50;

// A whole temperature from −5 to +50 °C: one to three digits after at most one leading minus, the
// hyphen-minus only ("-5", "05", "-0", "050"). No plus, no blanks, no decimals. The minus sign
// U+2212 is left out on purpose: no other number reader of the program takes it, and
// Windows-1251, in which a table or the check's file may be written, has no byte for it. Three
// digits are more than a temperature in range ever needs: a longer run of leading zeros is
// refused rather than read.
std::optional<int> ReadAmbientC(std::string_view text);

// A correction factor, 0 < k ≤ 1 exactly ("0,85", "1,000", ",5"), under the format's rule for
// numbers (ReadExactDecimal).
std::optional<TExactDecimal> ReadDerating(std::string_view text, TNumberFormat format);

// A protective device's rating in amperes, a positive exact decimal ("16", "16,5").
std::optional<TExactDecimal> ReadDevice(std::string_view text, TNumberFormat format);

}  // namespace vd
