#pragma once

#include <cstdint>
#include <string_view>

#include "platform/number/Extended.h"

namespace vd {

// Exact conversions between decimal numbers and the extended format, for any number of digits
// and over the whole range, with big-integer arithmetic where machine words do not suffice.

// The extended value nearest to digits * 10^scale (ties to even): an infinity beyond the range,
// a subnormal or zero below it. `digits` are decimal digits without leading zeros (empty for 0).
Extended DecimalToExtended(bool negative, std::string_view digits, long scale);

// A finite positive value rounded to 15 significant digits, an exact tie away from zero:
// value ~ digits * 10^(exponent - 14) with 10^14 <= digits < 10^15.
struct FifteenDigits {
  std::uint64_t digits;
  int exponent;
};
FifteenDigits RoundToFifteenDigits(Extended magnitude);

}  // namespace vd
