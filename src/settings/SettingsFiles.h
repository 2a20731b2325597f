#pragma once

namespace vd {

// The three settings files, resolved against the current directory at each access.
inline constexpr const char* kAcDefaultsFile = "saveper.kdt";   // 5 lines
inline constexpr const char* kDcDefaultsFile = "savepost.kdt";  // 4 lines
inline constexpr const char* kPrecisionFile = "apple.kdt";      // 1 line: the digit

inline constexpr int kAcDefaultsLines = 5;
inline constexpr int kDcDefaultsLines = 4;

inline constexpr const char* DefaultsFileName(bool acMode) {
  return acMode ? kAcDefaultsFile : kDcDefaultsFile;
}
inline constexpr int DefaultsLineCount(bool acMode) {
  return acMode ? kAcDefaultsLines : kDcDefaultsLines;
}

}  // namespace vd
