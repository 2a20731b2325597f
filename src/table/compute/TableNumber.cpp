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

}  // namespace vd
