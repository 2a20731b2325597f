#pragma once

#include <optional>
#include <string>

namespace vd {

// What the window of sections keeps between runs, in a file of its own beside the three settings
// files (which keep exactly the lines and the meaning they always had): the table's allowed drop
// as typed on the first line, the last table file opened or saved on the second. UTF-8, since a
// file name may hold any character; CR LF after each line; written by the settings files' safe
// replace.
inline constexpr const char* kSectionTableFile = "sections.kdt";

struct TSectionTableSettings {
  std::optional<std::string> LimitText;
  std::optional<std::string> LastFile;
};

// Nothing is validated; a missing, unreadable or empty file gives neither line.
TSectionTableSettings LoadSectionTableSettings() noexcept;
// Replaces the file; "Cannot create file sections.kdt" leaves it as it was.
void SaveSectionTableSettings(const TSectionTableSettings& settings);

}  // namespace vd
