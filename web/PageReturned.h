#pragma once

#include <string>
#include <utility>

namespace vd::page {

// The text an export returns, kept until the export returns the next one: the page copies it out
// of the module's memory at once.
inline std::string& HeldReturn() {
  static std::string held;
  return held;
}

inline const char* Returned(std::string text) {
  HeldReturn() = std::move(text);
  return HeldReturn().c_str();
}

// The bytes of the last text returned, for one that may hold any byte (the page reads them from
// the module's memory rather than as a C string).
inline int ReturnedSize() { return static_cast<int>(HeldReturn().size()); }

}  // namespace vd::page
