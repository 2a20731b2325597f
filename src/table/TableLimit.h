#pragma once

#include <optional>
#include <string_view>

#include "calc/DropLimit.h"

namespace vd {

// An allowed drop in percent as a table or its command takes it: with the decimal comma, or
// with the decimal point, which cannot be meant otherwise here; nullopt as TDropLimit::FromText.
std::optional<TDropLimit> ReadTableLimit(std::string_view text);

}  // namespace vd
