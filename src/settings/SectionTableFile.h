#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vd {

// What the window of sections keeps between runs, in a file of its own beside the three settings
// files (which keep exactly the lines and the meaning they always had): the table's allowed drop
// as typed on the first line, the last table file opened or saved on the second; the desktop
// window adds its size on the third and its columns' widths on the fourth, as it writes them; the
// fifth and sixth hold the laying and the medium's temperature of rows that give none, as both
// views' boxes show them (the page leaves the desktop's two lines empty). UTF-8, since a file name
// may hold any character; CR LF after each line; written by the settings files' safe replace. A
// file that ends before a line (one written before the line was kept) reads it as empty; the
// last two are written only when either holds a text, so that a file without them is the same
// bytes as before.
inline constexpr const char* kSectionTableFile = "sections.kdt";

struct TSectionTableSettings {
  std::optional<std::string> LimitText;
  std::optional<std::string> LastFile;
  std::optional<std::string> LayingText = std::nullopt;
  std::optional<std::string> AmbientText = std::nullopt;
};

// The window's own lines.
struct TSectionTableLayout {
  std::optional<std::string> WindowSize;
  std::optional<std::string> ColumnWidths;
};

// Nothing is validated; a missing, unreadable or empty file gives no line.
TSectionTableSettings LoadSectionTableSettings() noexcept;
// The same from the file's bytes, as the page keeps them in the browser's storage, and the bytes
// that SaveSectionTableSettings(settings) writes.
TSectionTableSettings ReadSectionTableSettings(std::string_view bytes) noexcept;
std::string SectionTableSettingsBytes(const TSectionTableSettings& settings);
TSectionTableLayout LoadSectionTableLayout() noexcept;
// Replaces the file; "Cannot create file sections.kdt" leaves it as it was.
void SaveSectionTableSettings(const TSectionTableSettings& settings);
void SaveSectionTableSettings(const TSectionTableSettings& settings,
                              const TSectionTableLayout& layout);

}  // namespace vd
