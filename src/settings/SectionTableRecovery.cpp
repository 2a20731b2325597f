#include "settings/SectionTableRecovery.h"

#include <cstdio>

#include "platform/files/FileBytes.h"

namespace vd {

namespace {

// A table file's bound with room for its results and the name: anything longer is no copy of
// ours.
constexpr std::size_t kMaxBytes = std::size_t{256} * 1024 * 1024;

}  // namespace

void SaveSectionTableRecovery(const std::string& fileName, std::string_view csv) {
  std::string bytes = fileName + "\r\n";
  bytes.append(csv);
  ReplaceFileBytes(kSectionTableRecoveryFile, bytes);
}

std::optional<TSectionTableRecovery> LoadSectionTableRecovery() noexcept {
  try {
    // A start without a kept table, the usual one, spares its read the thrown error.
    if (FileMissing(kSectionTableRecoveryFile)) return std::nullopt;
    std::string bytes;
    ReadFileChunks(kSectionTableRecoveryFile, [&bytes](std::string_view chunk) {
      bytes.append(chunk.substr(0, kMaxBytes + 1 - bytes.size()));
      return bytes.size() <= kMaxBytes;
    });
    const std::size_t end = bytes.find("\r\n");
    if (bytes.size() > kMaxBytes || end == std::string::npos) return std::nullopt;
    return TSectionTableRecovery{bytes.substr(0, end), bytes.substr(end + 2)};
  } catch (...) {
    return std::nullopt;
  }
}

// The name is ASCII and relative, so the C library's remove takes it on every system.
void RemoveSectionTableRecovery() noexcept { std::remove(kSectionTableRecoveryFile); }

}  // namespace vd
