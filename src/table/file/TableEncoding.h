#pragma once

#include <string>
#include <string_view>

namespace vd {

// The text of a table file in UTF-8. A file that starts with the UTF-8 byte order mark must be
// UTF-8 throughout; one without it is UTF-8 when it is well-formed UTF-8, refused when it holds
// more well-formed sequences of several bytes than ill-formed ones (UTF-8 with bytes of another
// encoding in it), and Windows-1251 otherwise (a Cyrillic text in Windows-1251 is practically
// never well-formed UTF-8, while Excel writes UTF-8 only with the mark). Either refusal names the
// first line that is not UTF-8. UTF-16, which no CSV reader of a spreadsheet writes
// unasked, is refused with a hint. Throws ETableFileError.
std::string DecodeTableBytes(std::string_view bytes);

}  // namespace vd
