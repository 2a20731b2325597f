#include "table/TableLimit.h"

#include <string>

#include "platform/number/DecimalSeparatorScope.h"
#include "table/WordKey.h"

namespace vd {

std::optional<TDropLimit> ReadTableLimit(std::string_view text) {
  std::string comma(Trimmed(text));
  for (char& c : comma) {
    if (c == '.') c = ',';
  }
  const DecimalSeparatorScope separator(U',');
  return TDropLimit::FromText(comma);
}

}  // namespace vd
