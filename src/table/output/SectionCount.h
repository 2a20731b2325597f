#pragma once

#include <string>
#include <string_view>

namespace vd {

// A count of sections in words, as the table's texts give it.

// участок, участка, участков: the word after the count.
std::string_view SectionsWord(long count) noexcept;
// "5 участков".
std::string SectionsText(long count);
// "из 5 участков", "из 21 участка".
std::string OutOfSectionsText(long count);

}  // namespace vd
