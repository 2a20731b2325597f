#pragma once

#include <compare>

#include "platform/number/WideInteger.h"
#include "sizing/ExactDecimal.h"

namespace vd {

// A real number held exactly as ±Significand × 2^TwoExponent × 5^FiveExponent. A double, a typed
// decimal and a product of the norm's integers with such a decimal are all of this form, so the
// heating rule compares them without rounding any of them first.
struct TExactQuantity {
  bool Negative = false;
  UInt128 Significand = 0;
  int TwoExponent = 0;
  int FiveExponent = 0;
};

// The exact value of a finite double.
TExactQuantity ExactOf(double value);
TExactQuantity ExactOf(TExactDecimal value);

// The quantity times a non-negative integer; the significand must keep within 128 bits.
TExactQuantity Times(TExactQuantity quantity, std::uint64_t factor);

std::strong_ordering CompareExactly(const TExactQuantity& a, const TExactQuantity& b);

// The double nearest to the quantity (a tie to the even one), for a quantity in the normal range
// of doubles: what a figure is shown from.
double NearestDouble(const TExactQuantity& quantity);

}  // namespace vd
