#include "table/TableNumber.h"

namespace vd {

bool IsTableNumber(std::string_view text) noexcept {
  bool digit = false;
  bool separator = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == ',' && !separator) {
      separator = true;
    } else {
      return false;
    }
  }
  return digit;
}

}  // namespace vd
