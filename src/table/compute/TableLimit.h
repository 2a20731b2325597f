#pragma once

#include <optional>
#include <string_view>

#include "calc/DropLimit.h"

namespace vd {

// An allowed drop in percent as a table or its command takes it, by the table's rule for every
// number (TableNumber.h): blanks and tabs around it dropped, the decimal comma or the decimal
// point, which cannot be meant otherwise here; nullopt as TDropLimit::FromText.
std::optional<TDropLimit> ReadTableLimit(std::string_view text);

}  // namespace vd
