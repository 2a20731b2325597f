#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vd {

// The table files last opened or saved, newest first, as "Файл" → "Последние файлы" offers them
// and as the table window opens the newest again at the program's next start. Kept beside
// sections.kdt in a file of their own (never in the three settings files): one name a line,
// UTF-8, CR LF after each, written by the settings files' safe replace. Names are compared as
// given: the window hands in whole paths.
inline constexpr const char* kRecentTablesFile = "sections-recent.kdt";
inline constexpr std::size_t kRecentTablesCount = 4;

class TRecentTables {
 public:
  TRecentTables() = default;
  // The first kRecentTablesCount distinct, non-empty names, in their order.
  explicit TRecentTables(const std::vector<std::string>& names);

  // The name goes first, out of the place it had; the oldest of five drops off.
  void Add(const std::string& name);
  // A file found missing: it is offered no more.
  void Remove(const std::string& name);
  const std::vector<std::string>& Names() const noexcept { return names_; }
  // The table to open again at the start.
  std::optional<std::string> Newest() const;

 private:
  std::vector<std::string> names_;
};

// A missing, unreadable or oversized file gives an empty list.
TRecentTables LoadRecentTables() noexcept;
// "Cannot create file sections-recent.kdt" leaves the file as it was.
void SaveRecentTables(const TRecentTables& tables);

}  // namespace vd
