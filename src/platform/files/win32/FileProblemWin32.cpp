#include "platform/files/win32/FileProblemWin32.h"

#include <system_error>

namespace vd {

namespace {

TFileFault FaultOfWin32Error(DWORD error) {
  switch (error) {
    case ERROR_SUCCESS:
      return TFileFault::ffNone;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
      return TFileFault::ffMissing;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return TFileFault::ffDenied;
    case ERROR_DIRECTORY:
      return TFileFault::ffDirectory;
    case ERROR_WRITE_PROTECT:
      return TFileFault::ffReadOnlySystem;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return TFileFault::ffNoSpace;
    case ERROR_FILE_TOO_LARGE:
      return TFileFault::ffTooLarge;
    case ERROR_INVALID_HANDLE:
      return TFileFault::ffClosed;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
      return TFileFault::ffPipeClosed;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE:
      return TFileFault::ffDeviceError;
    case ERROR_FILENAME_EXCED_RANGE:
      return TFileFault::ffNameTooLong;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return TFileFault::ffNoMemory;
    default:
      return TFileFault::ffOther;
  }
}

}  // namespace

TFileProblem FileProblemOfWin32Error(DWORD error) {
  const TFileFault fault = FaultOfWin32Error(error);
  if (fault == TFileFault::ffNone) return {};
  return {fault, std::system_category().message(static_cast<int>(error))};
}

}  // namespace vd
