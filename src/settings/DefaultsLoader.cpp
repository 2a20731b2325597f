#include "settings/DefaultsLoader.h"

#include "platform/files/StringList.h"
#include "settings/SettingsFiles.h"

namespace vd {

void LoadDefaultsInto(bool acMode, const TDefaultsHolders& holders) noexcept {
  // Defaults are a convenience: a missing, short or unreadable file must never stop the caller,
  // so every error ends the load quietly and leaves the remaining holders as they were.
  try {
    TStringList list;
    const auto lines = static_cast<std::size_t>(DefaultsLineCount(acMode));
    list.LoadFromFile(DefaultsFileName(acMode), TReadLimit{.lines = lines});
    for (int line = 0; line < DefaultsLineCount(acMode); ++line) {
      holders[static_cast<std::size_t>(line)](list.Get(line));
    }
  } catch (...) {
  }
}

}  // namespace vd
