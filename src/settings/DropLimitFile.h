#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "calc/DropLimit.h"

namespace vd {

// The allowed drop of the check window, kept between runs in a file of its own beside the three
// settings files (so that they keep exactly the lines and the meaning they always had): one line,
// the percentage as typed, in the same line format, written by the same safe replace.
inline constexpr const char* kDropLimitFile = "droplimit.kdt";
// The longest line taken from it: a percentage is a few characters.
inline constexpr std::size_t kDropLimitLineChars = 64;

// The stored text; nullopt when the file is missing, unreadable or empty, or its line is longer
// than kDropLimitLineChars (a line is never cut into another number). Nothing else is validated.
std::optional<std::string> LoadDropLimitText() noexcept;
// Replaces the file with the one line; "Cannot create file droplimit.kdt" leaves it as it was.
void SaveDropLimitText(const std::string& text);
// The stored allowed drop, or kDefaultDropLimit where none is stored or its text is no limit.
TDropLimit StoredDropLimit();

}  // namespace vd
