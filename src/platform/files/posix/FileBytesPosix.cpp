#include "platform/files/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/files/FileError.h"
#include "platform/files/posix/FileDescriptor.h"
#include "platform/files/posix/StagedFilePosix.h"
#include "platform/files/posix/StagingSweepPosix.h"
#include "platform/number/PlatformError.h"

namespace vd {

namespace {

constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr mode_t kNewFileMode = kOwnerOnly | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
constexpr std::size_t kChunkBytes = 1 << 16;

// A short read is no error; only -1 is (EINTR aside).
ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd, buffer, size);
    if (got >= 0 || errno != EINTR) return got;
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// Records what errno says went wrong and answers false, for the failure paths below.
bool Failed(TFileProblem& problem) {
  problem = FileProblemOfErrno(errno);
  return false;
}

bool Refused(TFileProblem& problem, TFileFault fault) {
  problem = TFileProblem{fault, {}};
  return false;
}

TFileFault FaultOfKind(mode_t mode) {
  return S_ISDIR(mode) ? TFileFault::ffDirectory : TFileFault::ffNotFile;
}

// Where the new bytes must land: the file itself, or the file a symbolic link points at, so that
// a linked settings file is updated in place of being replaced by a plain file.
struct TTarget {
  std::string path;
  bool exists = false;
  struct stat status {};
};

bool ResolveTarget(const std::string& name, TTarget& target, TFileProblem& problem) {
  target.path = name;
  if (::stat(name.c_str(), &target.status) != 0) {
    if (errno != ENOENT) return Failed(problem);
    // A dangling link leads nowhere that can be written.
    struct stat link {};
    return ::lstat(name.c_str(), &link) != 0 || Refused(problem, TFileFault::ffMissing);
  }
  target.exists = true;
  if (!S_ISREG(target.status.st_mode)) return Refused(problem, FaultOfKind(target.status.st_mode));
  if ((target.status.st_mode & kAnyWriteBit) == 0) {
    return Refused(problem, TFileFault::ffReadOnlyFile);
  }
  if (::access(name.c_str(), W_OK) != 0) return Failed(problem);
  struct stat link {};
  if (::lstat(name.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(name.c_str(), nullptr),
                                                           &std::free);
    if (!real) return Failed(problem);
    target.path = real.get();
  }
  return true;
}

std::string DirectoryPrefix(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The target's folder. A folder that may be written but not listed still takes the file: only
// the removal of leftovers and the flush of the folder need to read it.
int OpenFolder(const std::string& prefix) {
  const char* const path = prefix.empty() ? "." : prefix.c_str();
  const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return fd >= 0 ? fd : ::open(path, O_PATH | O_DIRECTORY | O_CLOEXEC);
}

bool TakeOverOwnerAndMode(int fd, const struct stat& old, TFileProblem& problem) {
  if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
    // Only a privileged writer can hand the file back to its owner; anyone else ends up owning
    // the rewritten file, exactly as with any editor that saves by rename.
    [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
  }
  return ::fchmod(fd, old.st_mode & kPermissionBits) == 0 || Failed(problem);
}

enum class TOutcome { ocDone, ocFailed, ocUnnamedRefused };

// Until the rename the staged file is only the writer's: a file that replaces an existing one is
// created for the owner alone and gets the old bits once written; a new file gets the bits a
// plain create would give, which then hide nothing that the finished file will not show.
// errno is taken at each failure, before the staged file's clean-up can change it.
TOutcome WriteStaged(int dirFd, const std::string& base, const TTarget& target,
                     std::string_view bytes, bool unnamed, TFileProblem& problem) {
  TStagedFile staged(dirFd, base, unnamed, target.exists ? kOwnerOnly : kNewFileMode);
  if (!staged.Valid()) {
    if (staged.UnnamedRefused()) return TOutcome::ocUnnamedRefused;
    Failed(problem);
    return TOutcome::ocFailed;
  }
  if (!WriteAll(staged.Fd(), bytes) ||
      (target.exists && !TakeOverOwnerAndMode(staged.Fd(), target.status, problem)) ||
      ::fsync(staged.Fd()) != 0) {
    if (!problem.Failed()) Failed(problem);
    return TOutcome::ocFailed;
  }
  if (staged.Publish()) return TOutcome::ocDone;
  if (staged.UnnamedRefused()) return TOutcome::ocUnnamedRefused;
  Failed(problem);
  return TOutcome::ocFailed;
}

bool Replace(const TTarget& target, std::string_view bytes, TStaging staging,
             TFileProblem& problem) {
  const std::string prefix = DirectoryPrefix(target.path);
  const std::string base = target.path.substr(prefix.size());
  if (base.empty()) return Refused(problem, TFileFault::ffDirectory);
  const TFileDescriptor folder(OpenFolder(prefix));
  if (!folder.Valid()) return Failed(problem);
  RemoveDeadWritersFiles(folder.Get(), base);
  TOutcome outcome = TOutcome::ocUnnamedRefused;
  if (staging == TStaging::stUnnamedFirst) {
    outcome = WriteStaged(folder.Get(), base, target, bytes, true, problem);
  }
  if (outcome == TOutcome::ocUnnamedRefused) {
    outcome = WriteStaged(folder.Get(), base, target, bytes, false, problem);
  }
  if (outcome != TOutcome::ocDone) return false;
  // Makes the rename itself durable. The new contents are already in place when this runs, so a
  // failure here is not reported as a failed write.
  ::fsync(folder.Get());
  return true;
}

bool Readable(mode_t mode, TReadable readable) {
  if (S_ISREG(mode)) return true;
  return readable == TReadable::rdStream && (S_ISFIFO(mode) || S_ISCHR(mode));
}

[[noreturn]] void ThrowOpenError(const std::string& name, TFileProblem problem) {
  throw EFileError(FileOpenError(name), std::move(problem));
}

}  // namespace

bool FileMissing(const std::string& name) noexcept {
  struct stat status {};
  return ::stat(name.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

void ReadFileChunks(const std::string& name,
                    const std::function<bool(std::string_view chunk)>& consume,
                    TReadable readable) {
  // O_NONBLOCK keeps a pipe of that name from stalling the open of a disk file; a stream's open
  // waits for the pipe's writer, as any reader's does.
  const int nonBlocking = readable == TReadable::rdDiskFile ? O_NONBLOCK : 0;
  const TFileDescriptor file(::open(name.c_str(), O_RDONLY | nonBlocking | O_CLOEXEC));
  struct stat status {};
  if (!file.Valid() || ::fstat(file.Get(), &status) != 0) {
    ThrowOpenError(name, FileProblemOfErrno(errno));
  }
  if (!Readable(status.st_mode, readable)) {
    ThrowOpenError(name, TFileProblem{FaultOfKind(status.st_mode), {}});
  }
  const auto buffer = std::make_unique<std::array<char, kChunkBytes>>();
  for (;;) {
    const ssize_t got = ReadSome(file.Get(), buffer->data(), buffer->size());
    if (got < 0) ThrowOpenError(name, FileProblemOfErrno(errno));
    if (got == 0 || !consume(std::string_view(buffer->data(), static_cast<std::size_t>(got)))) {
      return;
    }
  }
}

void ReplaceFileBytes(const std::string& name, std::string_view bytes, TStaging staging) {
  TTarget target;
  TFileProblem problem;
  if (!ResolveTarget(name, target, problem) || !Replace(target, bytes, staging, problem)) {
    if (!problem.Failed()) problem.Fault = TFileFault::ffOther;
    throw EFileError(FileCreateError(name), std::move(problem));
  }
}

}  // namespace vd
