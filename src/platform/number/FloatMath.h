#pragma once

#include "platform/number/Extended.h"

namespace vd {

// Each calculation step is evaluated in the extended format from its operands and stored
// once, through these checks, so that the three arithmetic errors appear where the floating-point
// unit of the original platform would raise them instead of silent infinities or NaNs.

// Stores an extended result as double; beyond the double range: "Floating point overflow".
double StoreDouble(Extended value);

// Narrows an extended value to single; beyond the single range: "Floating point overflow".
float StoreSingle(Extended value);

// dividend / divisor in extended: a non-zero value by 0 gives "Floating point division by zero",
// 0 by 0 gives "Invalid floating point operation".
Extended Divide(Extended dividend, Extended divisor);

}  // namespace vd
