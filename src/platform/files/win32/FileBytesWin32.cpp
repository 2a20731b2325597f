#include "platform/files/FileBytes.h"

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "platform/files/FileError.h"
#include "platform/files/win32/FileProblemWin32.h"
#include "platform/files/win32/StagedFileWin32.h"
#include "platform/files/win32/StagingSweepWin32.h"
#include "platform/files/win32/Utf16Win32.h"
#include "platform/files/win32/Win32Handle.h"
#include "platform/number/PlatformError.h"

namespace vd {

namespace {

constexpr DWORD kChunkBytes = 1 << 16;
// Others may read, write, rename and delete the file meanwhile, as they may with a POSIX open:
// a save from another instance is not refused because this one reads.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE OpenExisting(const std::wstring& name, DWORD access) {
  return ::CreateFileW(name.c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A device name (NUL, CON, COM1) or a pipe opens too, and is no settings file.
bool IsDiskFile(HANDLE file) { return ::GetFileType(file) == FILE_TYPE_DISK; }

bool Readable(HANDLE file, TReadable readable) {
  const DWORD type = ::GetFileType(file);
  if (type == FILE_TYPE_DISK) return true;
  return readable == TReadable::rdStream && (type == FILE_TYPE_PIPE || type == FILE_TYPE_CHAR);
}

bool IsFolder(const std::wstring& name) {
  const DWORD attributes = ::GetFileAttributesW(name.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A folder does not open as a file: the system says only that access is denied.
TFileProblem OpenProblem(const std::wstring& name) {
  TFileProblem problem = LastFileProblem();
  if (problem.Fault == TFileFault::ffDenied && IsFolder(name)) {
    problem = TFileProblem{TFileFault::ffDirectory, {}};
  }
  return problem;
}

bool Refused(TFileProblem& problem, TFileFault fault) {
  problem = TFileProblem{fault, {}};
  return false;
}

bool Failed(TFileProblem& problem) {
  problem = LastFileProblem();
  return false;
}

// The full path of the file the handle has open, so that a linked settings file is updated in
// place of being replaced by a plain file. Nothing where the filesystem cannot tell it.
std::optional<std::wstring> FinalPath(HANDLE file) {
  constexpr DWORD kFlags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
  const DWORD needed = ::GetFinalPathNameByHandleW(file, nullptr, 0, kFlags);
  if (needed == 0) return std::nullopt;
  std::wstring path(needed, L'\0');
  const DWORD length = ::GetFinalPathNameByHandleW(file, path.data(), needed, kFlags);
  if (length == 0 || length >= needed) return std::nullopt;
  path.resize(length);
  return path;
}

struct TTarget {
  std::wstring path;
  bool exists = false;
};

// A missing file is created; a name that exists only as a dangling link, a folder, a device and
// a file with the read-only attribute are refused. The file is opened for deletion, as the
// replace needs it: a file that another program holds open without leave to delete it, or that
// this user may not delete, is refused before anything is written.
bool ResolveTarget(const std::wstring& name, TTarget& target, TFileProblem& problem) {
  target.path = name;
  const TWin32Handle file(OpenExisting(name, FILE_READ_ATTRIBUTES | DELETE));
  if (!file.Valid()) {
    if (::GetLastError() != ERROR_FILE_NOT_FOUND) {
      problem = OpenProblem(name);
      return false;
    }
    return ::GetFileAttributesW(name.c_str()) == INVALID_FILE_ATTRIBUTES ||
           Refused(problem, TFileFault::ffMissing);
  }
  target.exists = true;
  if (!IsDiskFile(file.Get())) return Refused(problem, TFileFault::ffNotFile);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file.Get(), &info)) return Failed(problem);
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return Refused(problem, TFileFault::ffDirectory);
  }
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return Refused(problem, TFileFault::ffReadOnlyFile);
  }
  target.path = FinalPath(file.Get()).value_or(name);
  return true;
}

// Where the name in the folder starts: after the last separator, or after the drive of a name
// relative to that drive's current folder ("C:apple.kdt").
std::size_t BaseStart(std::wstring_view path) {
  const auto separator = path.find_last_of(L"\\/");
  if (separator != std::wstring_view::npos) return separator + 1;
  return path.size() >= 2 && path[1] == L':' ? 2 : 0;
}

// The last error is taken at each failure, before the staged file's clean-up can change it.
bool Replace(const std::wstring& name, std::string_view bytes, TFileProblem& problem) {
  TTarget target;
  if (!ResolveTarget(name, target, problem)) return false;
  const std::size_t baseStart = BaseStart(target.path);
  const std::wstring folder = target.path.substr(0, baseStart);
  const std::optional<std::string> base =
      Utf16ToUtf8(std::wstring_view(target.path).substr(baseStart));
  // A colon in the name would address a stream of another file.
  if (!base || base->empty()) return Refused(problem, TFileFault::ffDirectory);
  if (base->find(':') != std::string::npos) return Refused(problem, TFileFault::ffOther);
  RemoveDeadWritersFiles(folder, *base);
  TWin32StagedFile staged(folder, *base);
  return (staged.Valid() && staged.Write(bytes) && staged.Publish(target.path, target.exists)) ||
         Failed(problem);
}

[[noreturn]] void ThrowOpenError(const std::string& name, TFileProblem problem) {
  throw EFileError(FileOpenError(name), std::move(problem));
}

// The writer's end of a pipe closed: all of it has been read.
bool IsEndOfPipe(DWORD error) { return error == ERROR_BROKEN_PIPE; }

}  // namespace

bool FileMissing(const std::string& name) noexcept {
  try {
    const std::optional<std::wstring> wide = Utf8ToUtf16(name);
    if (!wide) return true;
    if (::GetFileAttributesW(wide->c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
  } catch (...) {
    return false;
  }
}

void ReadFileChunks(const std::string& name,
                    const std::function<bool(std::string_view chunk)>& consume,
                    TReadable readable) {
  const std::optional<std::wstring> wide = Utf8ToUtf16(name);
  if (!wide) ThrowOpenError(name, TFileProblem{TFileFault::ffMissing, {}});
  const TWin32Handle file(OpenExisting(*wide, GENERIC_READ));
  if (!file.Valid()) ThrowOpenError(name, OpenProblem(*wide));
  if (!Readable(file.Get(), readable))
    ThrowOpenError(name, TFileProblem{TFileFault::ffNotFile, {}});
  const auto buffer = std::make_unique<std::array<char, kChunkBytes>>();
  for (;;) {
    DWORD got = 0;
    if (!::ReadFile(file.Get(), buffer->data(), kChunkBytes, &got, nullptr)) {
      if (IsEndOfPipe(::GetLastError())) return;
      ThrowOpenError(name, LastFileProblem());
    }
    if (got == 0 || !consume(std::string_view(buffer->data(), got))) return;
  }
}

// Windows has no unnamed files: every save stages in a named file, whatever is asked.
void ReplaceFileBytes(const std::string& name, std::string_view bytes, TStaging /*staging*/) {
  const std::optional<std::wstring> wide = Utf8ToUtf16(name);
  TFileProblem problem{TFileFault::ffMissing, {}};
  if (!wide || !Replace(*wide, bytes, problem)) {
    if (!problem.Failed()) problem.Fault = TFileFault::ffOther;
    throw EFileError(FileCreateError(name), std::move(problem));
  }
}

}  // namespace vd
