#pragma once

#include <string>
#include <string_view>

namespace vd {

// The key under which the words a user types are compared (a table's column names, the kind of
// current, the connection, the material, a laying in a table or in the check's file): blanks
// around it dropped, letters in lower case, ё as е, and the Cyrillic letters that look like Latin
// ones taken as those, since both get typed for one another ("Cos ф" with either C, "(В)" with
// either B).
std::string WordKey(std::string_view text);

// The key under which a table tells names of sections apart: WordKey's letters, with every blank
// (inside too) dropped. Two names with one key look the same to a reader, so one of them is
// almost certainly a slip.
std::string NameKey(std::string_view text);

// The text without the blanks and tabs around it.
std::string_view Trimmed(std::string_view text) noexcept;

}  // namespace vd
