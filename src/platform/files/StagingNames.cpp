/*
 * Builds the staging names that writers put beside a target and reads a writer's process id back
 * out of them. Builder and parser share one layout, so a change to the order of parts in one needs
 * the same change in the other.
 */
#include "platform/files/StagingNames.h"

#include <charconv>

namespace vd {

namespace {

constexpr std::string_view kSuffix = ".tmp";

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::string StagingName(std::string_view base, TProcessId pid, unsigned serial) {
  std::string name = ".";
  name += base;
  name += '.';
  name += std::to_string(pid);
  name += '.';
  name += std::to_string(serial);
  name += kSuffix;
  return name;
}

TProcessId StagingNameWriter(std::string_view name, std::string_view base) noexcept {
  // "." base "." pid "." serial ".tmp"
  if (name.size() < base.size() + 2 || name[0] != '.' || name.substr(1, base.size()) != base ||
      name[base.size() + 1] != '.' || !name.ends_with(kSuffix)) {
    return 0;
  }
  std::string_view rest = name.substr(base.size() + 2);
  rest.remove_suffix(kSuffix.size());
  const auto dot = rest.find('.');
  if (dot == std::string_view::npos) return 0;
  const std::string_view pidText = rest.substr(0, dot);
  // The serial's value is not used, but it must be digits: in "12.3.4" the text after the first
  // dot is "3.4", so the result is 0.
  if (!AllDigits(pidText) || !AllDigits(rest.substr(dot + 1))) return 0;
  TProcessId pid = 0;
  const auto [end, error] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
  // A number too large for TProcessId, such as 4294967296, gives a range error here and so 0, not
  // a wrapped id.
  if (error != std::errc() || end != pidText.data() + pidText.size()) return 0;
  return pid;
}

}  // namespace vd
