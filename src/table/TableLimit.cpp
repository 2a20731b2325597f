#include "table/TableLimit.h"

#include <string>

#include "platform/number/DecimalSeparatorScope.h"

namespace vd {

std::optional<TDropLimit> ReadTableLimit(std::string_view text) {
  std::string comma(text);
  for (char& c : comma) {
    if (c == '.') c = ',';
  }
  const DecimalSeparatorScope separator(U',');
  return TDropLimit::FromText(comma);
}

}  // namespace vd
