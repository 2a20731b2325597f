#pragma once

#include <optional>
#include <string>

namespace vd {

// The allowed drop of the check window, kept between runs in a file of its own beside the three
// settings files (so that they keep exactly the lines and the meaning they always had): one line,
// the percentage as typed, in the same line format, written by the same safe replace.
inline constexpr const char* kDropLimitFile = "droplimit.kdt";

// The stored text; nullopt when the file is missing, unreadable or empty. Nothing is validated.
std::optional<std::string> LoadDropLimitText() noexcept;
// Replaces the file with the one line; "Cannot create file droplimit.kdt" leaves it as it was.
void SaveDropLimitText(const std::string& text);

}  // namespace vd
