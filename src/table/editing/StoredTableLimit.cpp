#include "table/editing/StoredTableLimit.h"

#include <optional>
#include <string>

#include "settings/SectionTableFile.h"
#include "table/compute/TableLimit.h"

namespace vd {

TDropLimit StoredTableLimit() {
  if (const std::optional<std::string> text = LoadSectionTableSettings().LimitText) {
    if (std::optional<TDropLimit> limit = ReadTableLimit(*text)) return *limit;
  }
  return *ReadTableLimit(kDefaultDropLimit);
}

}  // namespace vd
