#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vd {

// Texts inside the program are UTF-8. These helpers walk them by character, so that "the first
// character" of a text is never the first byte of a longer sequence.

// What an ill-formed sequence decodes to. It lies outside code page 1251, so it is written as "?".
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the character at pos and advances pos past it, so any byte string can be walked
// without failing. Only shortest forms of scalar values are characters: an overlong form, a
// surrogate or a value beyond U+10FFFF decodes as kReplacementCharacter and is passed as a whole;
// a byte that starts no complete sequence decodes as kReplacementCharacter and is passed alone.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) noexcept;

void AppendUtf8(std::string& out, char32_t code) noexcept;
std::string ToUtf8(char32_t code);

// The first character of text (its whole UTF-8 sequence), empty for an empty text.
std::string_view FirstCharacter(std::string_view text) noexcept;

}  // namespace vd
