#include "table/file/TableFileName.h"

namespace vd {

bool IsTableFileName(std::string_view name) noexcept {
  constexpr std::string_view kSuffix = ".csv";
  // A name of the suffix alone is a hidden file with no name of its own.
  if (name.size() <= kSuffix.size()) return false;
  const std::string_view end = name.substr(name.size() - kSuffix.size());
  const char before = name[name.size() - kSuffix.size() - 1];
  if (before == '/' || before == '\\') return false;
  for (std::size_t i = 0; i < kSuffix.size(); ++i) {
    const char c = end[i] >= 'A' && end[i] <= 'Z' ? static_cast<char>(end[i] - 'A' + 'a') : end[i];
    if (c != kSuffix[i]) return false;
  }
  return true;
}

}  // namespace vd
