#include "table/compute/TableLimit.h"

#include <string>

#include "platform/text/WordKey.h"

namespace vd {

std::optional<TDropLimit> ReadTableLimit(std::string_view text) {
  std::string comma(Trimmed(text));
  for (char& c : comma) {
    if (c == '.') c = ',';
  }
  return TDropLimit::FromText(comma, kTableNumberFormat);
}

}  // namespace vd
