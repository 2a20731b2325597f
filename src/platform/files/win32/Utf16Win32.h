#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vd {

// The program's texts are UTF-8; Windows names files in UTF-16. Both conversions are strict:
// an ill-formed text, or a NUL inside a name (which the system would cut the name at), gives
// nothing, so that no other file than the one named is ever touched.
std::optional<std::wstring> Utf8ToUtf16(std::string_view text);
std::optional<std::string> Utf16ToUtf8(std::wstring_view text);

}  // namespace vd
