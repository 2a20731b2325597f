#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/number/DecimalSeparator.h"
#include "platform/number/Extended.h"
#include "platform/number/NumberFormat.h"

namespace vd {

// Number texts of the platform, with the separator of the format given; without one, the user's
// (UserNumberFormat()). No function here reads the process locale.

// A text is a number when it holds, in order: blanks (spaces only), at most one sign, a
// mantissa of digits with at most one separator (at least one digit or the separator), an
// optional exponent ("E"/"e", at most one sign, digits read while their value is below 500),
// then blanks and the end. The value is the extended value nearest to the text (ties to even);
// beyond the extended range it is no number, too small it is 0.
// Throws EPlatformError(ekConvert) "'<text>' is not a valid floating point value".
Extended StrToFloat(std::string_view text, TNumberFormat format = UserNumberFormat());

// A number text taken apart without rounding: value = (negative ? -1 : 1) * digits * 10^scale.
struct DecimalNumber {
  bool negative = false;
  std::string digits;  // the mantissa's digits without leading zeros (empty for 0)
  long scale = 0;
};

// The syntax of StrToFloat, kept exact for callers that compare with a typed value exactly;
// false when the text is no number. Throws std::bad_alloc only.
bool ScanNumberText(std::string_view text, DecimalNumber& number,
                    TNumberFormat format = UserNumberFormat());

// The same syntax without throwing: false when the text is no number.
bool TryStrToFloat(std::string_view text, Extended& value,
                   TNumberFormat format = UserNumberFormat()) noexcept;

// The numeric edit's reading of its text: the extended value narrowed to single; nullopt when
// the text is no number. Throws EPlatformError(ekOverflow) beyond the single range.
std::optional<float> TextToSingle(std::string_view text, TNumberFormat format = UserNumberFormat());

// An optional sign and decimal digits, nothing else, within the 32-bit range.
// Throws EPlatformError(ekConvert) "'<text>' is not a valid integer value".
int StrToInt(std::string_view text);

// 15 significant digits (an exact tie rounds away from zero), trailing zeros dropped; fixed
// notation when 0.0001 <= |value| < 1e15 after rounding, scientific otherwise ("3E-5", "1E15").
// Infinities and NaN, which the stores never let through, are written "INF", "-INF" and "NAN".
std::string FloatToStr(Extended value, TNumberFormat format = UserNumberFormat());

// Rounds to a multiple of 10^digit (digit = -N for N decimals): F = 1/10^N stored as double,
// n = round-half-even(x / F) as a signed 64-bit integer, result n * F stored as double.
// Throws EPlatformError(ekInvalidOp) when x / F lies outside the 64-bit range.
double RoundTo(double value, int digit);

}  // namespace vd
