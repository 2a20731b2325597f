#pragma once

#include <string>

namespace vd {

// The calculation model of every row on one line, for a printed table: the line as a resistance
// in series with the load, with the factor of each connection and the resistivities.
std::string TableModelLine();

}  // namespace vd
