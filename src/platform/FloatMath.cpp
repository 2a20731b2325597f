#include "platform/FloatMath.h"

#include <cmath>

#include "platform/PlatformError.h"

namespace vd {

namespace {

// A NaN reaching a store can only come from an invalid operation upstream; an infinity from an
// overflow. Either way the floating-point unit would have trapped before the store.
void CheckOperand(long double value) {
  if (std::isnan(value)) throw InvalidOpError();
  if (std::isinf(value)) throw OverflowError();
}

}  // namespace

double StoreDouble(long double value) {
  CheckOperand(value);
  const double stored = static_cast<double>(value);
  if (std::isinf(stored)) throw OverflowError();
  return stored;
}

float StoreSingle(long double value) {
  CheckOperand(value);
  const float stored = static_cast<float>(value);
  if (std::isinf(stored)) throw OverflowError();
  return stored;
}

long double Divide(long double dividend, long double divisor) {
  if (std::isnan(dividend) || std::isnan(divisor)) throw InvalidOpError();
  if (divisor == 0.0L) {
    if (dividend == 0.0L) throw InvalidOpError();
    throw ZeroDivideError();
  }
  if (std::isinf(dividend) && std::isinf(divisor)) throw InvalidOpError();
  const long double quotient = dividend / divisor;
  if (std::isinf(quotient) && !std::isinf(dividend)) throw OverflowError();
  return quotient;
}

}  // namespace vd
