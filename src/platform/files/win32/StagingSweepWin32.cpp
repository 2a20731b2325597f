#include "platform/files/win32/StagingSweepWin32.h"

#include <memory>
#include <optional>

#include "platform/files/StagingNames.h"
#include "platform/files/win32/Utf16Win32.h"
#include "platform/files/win32/Win32Handle.h"

namespace vd {

namespace {

// A process that cannot be opened for want of rights still runs. Process ids are reused soon
// on Windows: a reused id keeps the file, which the next save looks at again.
bool ProcessIsGone(TProcessId pid) {
  const TWin32Handle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
  if (!process.Valid()) return ::GetLastError() == ERROR_INVALID_PARAMETER;
  DWORD code = 0;
  return ::GetExitCodeProcess(process.Get(), &code) && code != STILL_ACTIVE;
}

struct TSearchCloser {
  void operator()(HANDLE search) const noexcept { ::FindClose(search); }
};
using TSearch = std::unique_ptr<void, TSearchCloser>;

bool IsPlainFile(const WIN32_FIND_DATAW& entry) {
  return (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

TProcessId Writer(const WIN32_FIND_DATAW& entry, std::string_view base) {
  const std::optional<std::string> name = Utf16ToUtf8(entry.cFileName);
  return name ? StagingNameWriter(*name, base) : 0;
}

}  // namespace

void RemoveDeadWritersFiles(const std::wstring& folder, std::string_view base) {
  WIN32_FIND_DATAW entry{};
  const HANDLE first = ::FindFirstFileExW((folder + L"*").c_str(), FindExInfoBasic, &entry,
                                          FindExSearchNameMatch, nullptr, 0);
  if (first == INVALID_HANDLE_VALUE) return;
  const TSearch search(first);
  do {
    const TProcessId writer = Writer(entry, base);
    if (writer != 0 && IsPlainFile(entry) && ProcessIsGone(writer)) {
      ::DeleteFileW((folder + entry.cFileName).c_str());
    }
  } while (::FindNextFileW(search.get(), &entry));
}

}  // namespace vd
