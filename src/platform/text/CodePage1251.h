#pragma once

#include <string>
#include <string_view>

namespace vd {

// Windows-1251 at the file boundary. Every byte decodes (0x98, unassigned, to U+0098) and every
// decoded text encodes back to the same bytes; a character the code page cannot hold, and an
// ill-formed UTF-8 sequence (see NextCodePoint), is written as "?".
std::string DecodeCp1251(std::string_view bytes);
// DecodeCp1251 onto the end of text, for readers that gather many pieces in one buffer.
void AppendDecodedCp1251(std::string& text, std::string_view bytes);
std::string EncodeCp1251(std::string_view utf8);

// The code page byte of one character, or -1 when the code page cannot hold it.
int Cp1251Byte(char32_t code) noexcept;

}  // namespace vd
