#pragma once

#include <string>
#include <string_view>

namespace vd {

// Windows-1251 at the file boundary. Every byte decodes (0x98, unassigned, to U+0098) and every
// decoded text encodes back to the same bytes; a character the code page cannot hold is
// written as "?".
std::string DecodeCp1251(std::string_view bytes);
std::string EncodeCp1251(std::string_view utf8);

// The code page byte of one character, or -1 when the code page cannot hold it.
int Cp1251Byte(char32_t code) noexcept;

}  // namespace vd
