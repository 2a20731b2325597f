#pragma once

#include <cstddef>
#include <string>

namespace vd {

// Standard input and output carry bytes: CR LF and the byte order mark pass unchanged, also on
// Windows, whose C library would otherwise translate line ends.
void UseBinaryStandardStreams();

// Standard input, whole, as long as it stays within limit bytes (one byte more shows that it
// goes on); false when it cannot be read.
bool ReadStandardInput(std::string& bytes, std::size_t limit);

}  // namespace vd
