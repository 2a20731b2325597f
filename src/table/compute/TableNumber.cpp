#include "table/compute/TableNumber.h"

#include "platform/text/Utf8.h"

namespace vd {

bool IsTableNumber(std::string_view text, TNumberFormat format) noexcept {
  bool digit = false;
  bool separator = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = NextCodePoint(text, pos);
    if (c >= U'0' && c <= U'9') {
      digit = true;
    } else if (c == format.Separator && !separator) {
      separator = true;
    } else {
      return false;
    }
  }
  return digit;
}

bool IsTableTemperature(std::string_view text) noexcept {
  if (text.starts_with('-')) text.remove_prefix(1);
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace vd
