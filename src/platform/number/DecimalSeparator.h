#pragma once

#include "platform/number/NumberFormat.h"

namespace vd {

// The decimal separator of the user's regional settings: one character, held here for all
// number texts. The application sets it from the system locale at start and on every locale
// change; tests set it explicitly. Nothing in the number code reads the process locale.
char32_t DecimalSeparator() noexcept;
void SetDecimalSeparator(char32_t separator) noexcept;

// The format of the user's settings, for the main window and what shows its numbers.
TNumberFormat UserNumberFormat() noexcept;

}  // namespace vd
