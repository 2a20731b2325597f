#include "platform/files/FileError.h"

#include <cerrno>
#include <system_error>

namespace vd {

namespace {

TFileFault FaultOfErrno(int error) {
  switch (error) {
    case 0:
      return TFileFault::ffNone;
    case ENOENT:
    case ENOTDIR:
      return TFileFault::ffMissing;
    case EACCES:
    case EPERM:
      return TFileFault::ffDenied;
    case EISDIR:
      return TFileFault::ffDirectory;
    case ENXIO:
    case ENODEV:
      return TFileFault::ffNotFile;
    case EROFS:
      return TFileFault::ffReadOnlySystem;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return TFileFault::ffNoSpace;
    case EFBIG:
      return TFileFault::ffTooLarge;
    case EBADF:
      return TFileFault::ffClosed;
    case EPIPE:
      return TFileFault::ffPipeClosed;
    case EIO:
      return TFileFault::ffDeviceError;
    case ENAMETOOLONG:
      return TFileFault::ffNameTooLong;
    case ENOMEM:
      return TFileFault::ffNoMemory;
    default:
      return TFileFault::ffOther;
  }
}

}  // namespace

TFileProblem FileProblemOfErrno(int error) {
  const TFileFault fault = FaultOfErrno(error);
  if (fault == TFileFault::ffNone) return {};
  return {fault, std::generic_category().message(error)};
}

}  // namespace vd
