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

// The medium's temperature, the one number of a table that may be below zero: digits with at most
// one leading minus, the hyphen-minus only. The minus sign U+2212 is left out on purpose: no other
// number reader of the program takes it, and Windows-1251, in which a table may be written, has
// no byte for it.
bool IsTableTemperature(std::string_view text) noexcept;

}  // namespace vd
