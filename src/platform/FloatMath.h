#pragma once

#include <cfloat>

namespace vd {

static_assert(LDBL_MANT_DIG == 64,
              "voltdrop needs long double to be the x87 80-bit extended format "
              "(64-bit significand)");

// Each calculation step is evaluated in long double (extended) from its operands and stored
// once, through these checks, so that the three arithmetic errors appear where the floating-point
// unit of the original platform would raise them instead of silent infinities or NaNs.

// Stores an extended result as double; beyond the double range: "Floating point overflow".
double StoreDouble(long double value);

// Narrows an extended value to single; beyond the single range: "Floating point overflow".
float StoreSingle(long double value);

// dividend / divisor in extended: a non-zero value by 0 gives "Floating point division by zero",
// 0 by 0 gives "Invalid floating point operation".
long double Divide(long double dividend, long double divisor);

}  // namespace vd
