#pragma once

#include <string>
#include <string_view>

namespace vd {

// A UTF-8 text as a JSON string, quotes and all: quotes, backslashes and control characters
// escaped, everything else as it stands.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace vd
