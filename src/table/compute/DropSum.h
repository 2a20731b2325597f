#pragma once

#include <string>

#include "platform/number/NumberFormat.h"

namespace vd {

// The drop from the source to the end of a row: the drop above it plus its own, added in the
// extended type and stored as a double, as each step of the calculation is. "Floating point
// overflow" beyond the double range.
double AddDrop(double above, double own);

// A drop as the main window shows a percent: the fraction × 100 stored as a double, rounded at
// the number of decimals, in the format given; the main window's precision message when it
// cannot be rounded.
std::string PercentText(double fraction, const std::string& precisionText, TNumberFormat format);

}  // namespace vd
