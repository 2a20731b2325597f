#pragma once

#include <string>
#include <utility>

namespace vd::page {

// The text an export returns, kept until the export returns the next one: the page copies it out
// of the module's memory at once.
inline const char* Returned(std::string text) {
  static std::string held;
  held = std::move(text);
  return held.c_str();
}

}  // namespace vd::page
