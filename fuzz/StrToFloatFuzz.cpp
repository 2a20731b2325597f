// Any bytes as a number text, under both separators: StrToFloat gives a number or exactly the
// conversion error, and agrees with TryStrToFloat. A value printed with FloatToStr reads back to
// a text that prints the same, and to the very same value whenever the printed 15 digits are the
// value itself (or so close that no other extended value lies nearer).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "X87Bits.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/number/NumberText.h"
#include "platform/number/PlatformError.h"

namespace {

// Checks with glibc's exact printing, which the fuzzer may use: it never sets a locale, so the
// C library prints with a full stop whatever the program's separator is. Digits 16 to 41 all
// zero puts the value within 10^-26 of its 15-digit text, far inside half an extended step.
bool PrintsExactlyInFifteenDigits(vd::Extended value) {
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%.40Le", vd::ToX87(value));
  const char* digits = std::strchr(buffer, '.');
  if (digits == nullptr) return false;
  for (const char* p = digits + 1 + 14; *p != 'e'; ++p) {
    if (*p != '0') return false;
  }
  return true;
}

void CheckOne(std::string_view text, char32_t separator) {
  vd::SetDecimalSeparator(separator);
  vd::Extended tried;
  const bool isNumber = vd::TryStrToFloat(text, tried);

  vd::Extended value;
  try {
    value = vd::StrToFloat(text);
  } catch (const vd::EPlatformError& error) {
    if (isNumber || error.Kind() != vd::TErrorKind::ekConvert) std::abort();
    // The message travels as a C string, so a NUL in the text ends it there, as it would end
    // the text of a message box.
    const std::string expected = "'" + std::string(text) + "' is not a valid floating point value";
    if (error.Message() != expected.substr(0, expected.find('\0'))) std::abort();
    return;
  }
  if (!isNumber || !(tried == value)) std::abort();

  const std::string printed = vd::FloatToStr(value);
  vd::Extended again;
  // A value next to the extended limit can round up past it at 15 digits: then its text is no
  // number, and nothing more can be said.
  if (!vd::TryStrToFloat(printed, again)) {
    if (Abs(value).UnbiasedExponent() < 16380) std::abort();
    return;
  }
  if (vd::FloatToStr(again) != printed) std::abort();
  // == makes -0 and 0 equal: "0" is the text of both.
  if (PrintsExactlyInFifteenDigits(value) && !(again == value)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckOne(text, U',');
  CheckOne(text, U'.');
  return 0;
}
