#include "platform/files/win32/StagedFileWin32.h"

#include <algorithm>
#include <optional>

#include "platform/files/StagingNames.h"
#include "platform/files/win32/Utf16Win32.h"

namespace vd {

namespace {

constexpr int kNameAttempts = 100;
// WriteFile takes a DWORD count; a settings file never comes near it.
constexpr std::size_t kWriteChunk = std::size_t{1} << 30;

unsigned NextSerial() {
  static unsigned serial = 0;
  return serial++;
}

bool NameIsTaken(DWORD error) {
  return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

bool MoveIn(const std::wstring& staged, const std::wstring& target) {
  return ::MoveFileExW(staged.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// Without a backup name the old file is overwritten by one rename: there is no moment in which
// the target's name is missing, and nothing of the old file is left to clean up. ReplaceFileW
// documents one failure after which the old file is gone all the same (the new one could not be
// renamed); the new contents then take the free name rather than go with the staging file.
bool ReplaceExisting(const std::wstring& staged, const std::wstring& target) {
  if (::ReplaceFileW(target.c_str(), staged.c_str(), nullptr, 0, nullptr, nullptr)) return true;
  return ::GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT &&
         ::GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES && MoveIn(staged, target);
}

}  // namespace

TWin32StagedFile::TWin32StagedFile(const std::wstring& folder, std::string_view base) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::optional<std::wstring> name =
        Utf8ToUtf16(StagingName(base, ::GetCurrentProcessId(), NextSerial()));
    if (!name) return;
    std::wstring path = folder + *name;
    file_.Reset(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file_.Valid()) {
      path_ = std::move(path);
      return;
    }
    if (!NameIsTaken(::GetLastError())) return;
  }
}

TWin32StagedFile::~TWin32StagedFile() {
  file_.Reset(INVALID_HANDLE_VALUE);
  if (!path_.empty()) ::DeleteFileW(path_.c_str());
}

bool TWin32StagedFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const auto chunk = static_cast<DWORD>(std::min(bytes.size(), kWriteChunk));
    DWORD put = 0;
    if (!::WriteFile(file_.Get(), bytes.data(), chunk, &put, nullptr) || put == 0) return false;
    bytes.remove_prefix(put);
  }
  return ::FlushFileBuffers(file_.Get()) != 0;
}

bool TWin32StagedFile::Publish(const std::wstring& target, bool targetExists) {
  if (!file_.Close()) return false;
  if (!(targetExists ? ReplaceExisting(path_, target) : MoveIn(path_, target))) return false;
  path_.clear();
  return true;
}

}  // namespace vd
