#include "settings/SectionTableFile.h"

#include <string_view>
#include <vector>

#include "platform/files/FileBytes.h"

namespace vd {

namespace {

// A percentage, a path, the window's layout and two defaults: anything longer is no file of ours.
constexpr std::size_t kMaxBytes = 8192;

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

std::optional<std::string> NonEmpty(const std::vector<std::string>& lines, std::size_t i) {
  if (i >= lines.size() || lines[i].empty()) return std::nullopt;
  return lines[i];
}

std::vector<std::string> FileLines(std::string_view bytes) {
  if (bytes.size() > kMaxBytes) return {};
  return Lines(bytes);
}

std::vector<std::string> FileLines() noexcept {
  try {
    std::string bytes;
    ReadFileChunks(kSectionTableFile, [&bytes](std::string_view chunk) {
      bytes.append(chunk.substr(0, kMaxBytes + 1 - bytes.size()));
      return bytes.size() <= kMaxBytes;
    });
    return FileLines(bytes);
  } catch (...) {
    return {};
  }
}

std::string Line(const std::optional<std::string>& text) { return text.value_or("") + "\r\n"; }

// The lines after the window's own, or none when they would all be empty.
std::string DefaultsLines(const TSectionTableSettings& settings) {
  const auto empty = [](const std::optional<std::string>& text) { return !text || text->empty(); };
  if (empty(settings.LayingText) && empty(settings.AmbientText)) return {};
  return Line(settings.LayingText) + Line(settings.AmbientText);
}

TSectionTableSettings SettingsOfLines(const std::vector<std::string>& lines) {
  return {NonEmpty(lines, 0), NonEmpty(lines, 1), NonEmpty(lines, 4), NonEmpty(lines, 5)};
}

}  // namespace

TSectionTableSettings LoadSectionTableSettings() noexcept {
  try {
    return SettingsOfLines(FileLines());
  } catch (...) {
    return {};
  }
}

TSectionTableSettings ReadSectionTableSettings(std::string_view bytes) noexcept {
  try {
    return SettingsOfLines(FileLines(bytes));
  } catch (...) {
    return {};
  }
}

TSectionTableLayout LoadSectionTableLayout() noexcept {
  try {
    const std::vector<std::string> lines = FileLines();
    return {NonEmpty(lines, 2), NonEmpty(lines, 3)};
  } catch (...) {
    return {};
  }
}

// The page keeps no layout: its lines stay empty before the defaults.
std::string SectionTableSettingsBytes(const TSectionTableSettings& settings) {
  std::string defaults = DefaultsLines(settings);
  if (!defaults.empty()) defaults = "\r\n\r\n" + defaults;
  return Line(settings.LimitText) + Line(settings.LastFile) + defaults;
}

void SaveSectionTableSettings(const TSectionTableSettings& settings) {
  ReplaceFileBytes(kSectionTableFile, SectionTableSettingsBytes(settings));
}

void SaveSectionTableSettings(const TSectionTableSettings& settings,
                              const TSectionTableLayout& layout) {
  ReplaceFileBytes(kSectionTableFile, Line(settings.LimitText) + Line(settings.LastFile) +
                                          Line(layout.WindowSize) + Line(layout.ColumnWidths) +
                                          DefaultsLines(settings));
}

}  // namespace vd
