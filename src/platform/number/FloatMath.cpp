#include "platform/number/FloatMath.h"

#include <cmath>

#include "platform/number/PlatformError.h"

namespace vd {

namespace {

// A NaN reaching a store can only come from an invalid operation upstream; an infinity from an
// overflow. Either way the floating-point unit would have trapped before the store.
void CheckOperand(Extended value) {
  if (value.IsNaN()) throw InvalidOpError();
  if (value.IsInf()) throw OverflowError();
}

}  // namespace

double StoreDouble(Extended value) {
  CheckOperand(value);
  const double stored = value.ToDouble();
  if (std::isinf(stored)) throw OverflowError();
  return stored;
}

float StoreSingle(Extended value) {
  CheckOperand(value);
  const float stored = value.ToFloat();
  if (std::isinf(stored)) throw OverflowError();
  return stored;
}

Extended Divide(Extended dividend, Extended divisor) {
  if (dividend.IsNaN() || divisor.IsNaN()) throw InvalidOpError();
  if (divisor.IsZero()) {
    if (dividend.IsZero()) throw InvalidOpError();
    throw ZeroDivideError();
  }
  if (dividend.IsInf() && divisor.IsInf()) throw InvalidOpError();
  const Extended quotient = dividend / divisor;
  if (quotient.IsInf() && !dividend.IsInf()) throw OverflowError();
  return quotient;
}

}  // namespace vd
