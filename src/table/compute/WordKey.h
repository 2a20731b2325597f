#pragma once

#include <string>
#include <string_view>

namespace vd {

// The key under which a table compares the words a user types (column names, the kind of
// current, the connection, the material): blanks around it dropped, letters in lower case, and
// the Cyrillic letters that look like Latin ones taken as those, since both get typed for one
// another ("Cos ф" with either C, "(В)" with either B).
std::string WordKey(std::string_view text);

// The key under which names of sections are told apart: WordKey's letters, with every blank
// (inside too) dropped. Two names with one key look the same to a reader, so one of them is
// almost certainly a slip.
std::string NameKey(std::string_view text);

// The text without the blanks and tabs around it.
std::string_view Trimmed(std::string_view text) noexcept;

}  // namespace vd
