#pragma once

#include <string>

#include "platform/number/NumberFormat.h"

namespace vd {

// The calculation model of every row on one line, for a printed table: the line as a resistance
// in series with the load, with the factor of each connection and the resistivities, in the
// table's format.
std::string TableModelLine(TNumberFormat format = kTableNumberFormat);

}  // namespace vd
