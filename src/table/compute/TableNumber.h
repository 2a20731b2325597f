#pragma once

#include <string_view>

#include "platform/number/NumberFormat.h"

namespace vd {

// The table's one rule for numbers, in every cell, the limit column and the command's --limit:
// the blanks and tabs around a field are no part of it (the reader drops them), and a number is
// what the main window's number keys can type: digits with at most one decimal separator, which
// the table holds as its format's, the comma (the reader takes the point for it). A sign, an
// exponent, blanks inside or a second separator make the text no number, and the row's fault says
// so rather than letting the main window read it as something else.
bool IsTableNumber(std::string_view text, TNumberFormat format = kTableNumberFormat) noexcept;

}  // namespace vd
