#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vd {

// Texts inside the program are UTF-8. These helpers walk them by character, so that "the first
// character" of a text is never the first byte of a longer sequence.

// Decodes the character at pos and advances pos past it. A malformed byte decodes as itself
// (U+0080..U+00FF) and advances by one, so any byte string can be walked without failing.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) noexcept;

void AppendUtf8(std::string& out, char32_t code) noexcept;
std::string ToUtf8(char32_t code);

// The first character of text (its whole UTF-8 sequence), empty for an empty text.
std::string_view FirstCharacter(std::string_view text) noexcept;

}  // namespace vd
