#pragma once

#include <string>
#include <string_view>

namespace vd {

// Spreadsheets take a cell that starts with "=", "+", "-" or "@" for a formula (and some strip a
// leading tab or CR first), so that a name such as "=HYPERLINK(...)" would run when the file is
// opened. Such a text is written with an apostrophe before it, which LibreOffice and Excel show
// as text; a text that already starts with apostrophes before one of those characters gets one
// more, so that reading undoes exactly what writing did. A minus and digits alone ("-5") are left
// as they are: a spreadsheet opens them as a number.
std::string GuardedCell(std::string_view text);

// The text that GuardedCell wrote: one apostrophe fewer where it had put one.
std::string_view UnguardedCell(std::string_view cell) noexcept;

}  // namespace vd
