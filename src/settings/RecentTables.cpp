#include "settings/RecentTables.h"

#include <algorithm>
#include <string_view>

#include "platform/files/FileBytes.h"
#include "platform/text/LineCollector.h"

namespace vd {

namespace {

// Four paths of a file system's longest: anything longer is no file of ours.
constexpr std::size_t kMaxBytes = kRecentTablesCount * 4096 + 64;

// The file's lines, the newest first; the bytes are bounded, so no line is cut.
std::vector<std::string> Lines(std::string_view bytes) {
  std::string chars;
  std::vector<std::size_t> ends;
  TLineCollector collector(chars, ends, kMaxBytes, kMaxBytes, false);
  collector.Take(bytes.substr(0, bytes.find('\0')));
  collector.Finish();
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (const std::size_t end : ends) {
    lines.push_back(chars.substr(start, end - start));
    start = end;
  }
  return lines;
}

}  // namespace

// Added oldest first, so that the first of two equal names keeps its place.
TRecentTables::TRecentTables(const std::vector<std::string>& names) {
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!it->empty()) Add(*it);
  }
}

void TRecentTables::Add(const std::string& name) {
  Remove(name);
  names_.insert(names_.begin(), name);
  if (names_.size() > kRecentTablesCount) names_.resize(kRecentTablesCount);
}

void TRecentTables::Remove(const std::string& name) { std::erase(names_, name); }

std::optional<std::string> TRecentTables::Newest() const {
  if (names_.empty()) return std::nullopt;
  return names_.front();
}

TRecentTables LoadRecentTables() noexcept {
  try {
    std::string bytes;
    ReadFileChunks(kRecentTablesFile, [&bytes](std::string_view chunk) {
      bytes.append(chunk.substr(0, kMaxBytes + 1 - bytes.size()));
      return bytes.size() <= kMaxBytes;
    });
    if (bytes.size() > kMaxBytes) return {};
    return TRecentTables(Lines(bytes));
  } catch (...) {
    return {};
  }
}

void SaveRecentTables(const TRecentTables& tables) {
  std::string bytes;
  for (const std::string& name : tables.Names()) bytes += name + "\r\n";
  ReplaceFileBytes(kRecentTablesFile, bytes);
}

}  // namespace vd
