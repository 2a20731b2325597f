#pragma once

#include <string>
#include <string_view>

namespace vd {

// A text as a terminal may show it: every control character (C0, DEL and C1) written as a
// visible escape, "\n", "\r", "\t", "\e" or "\x07", "\u009b", so that no name can move the
// cursor, change colours or the title, or start a new line of the output. Everything else is
// kept as it is.
std::string VisibleText(std::string_view text);

}  // namespace vd
