#include "platform/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "platform/FileDescriptor.h"
#include "platform/PlatformError.h"

namespace vd {

namespace {

constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kPermissionBits = 07777;
constexpr int kTemporaryNameAttempts = 100;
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

// Where the new bytes must land: the file itself, or the file a symbolic link points at, so that
// a linked settings file is updated in place of being replaced by a plain file.
struct TTarget {
  std::string path;
  bool exists = false;
  struct stat status {};
};

bool ResolveTarget(const std::string& name, TTarget& target) {
  target.path = name;
  if (::stat(name.c_str(), &target.status) != 0) {
    struct stat link {};
    // A dangling link or a path through a non-directory cannot be written.
    return errno == ENOENT && ::lstat(name.c_str(), &link) != 0;
  }
  target.exists = true;
  if (!S_ISREG(target.status.st_mode)) return false;
  if ((target.status.st_mode & kAnyWriteBit) == 0) return false;
  if (::access(name.c_str(), W_OK) != 0) return false;
  struct stat link {};
  if (::lstat(name.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(name.c_str(), nullptr),
                                                           &std::free);
    if (!real) return false;
    target.path = real.get();
  }
  return true;
}

std::string DirectoryPrefix(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A new, empty file beside the target that nobody else can have opened (O_EXCL). Until
// Commit() it is removed again when the writer gives up.
class TTemporaryFile {
 public:
  explicit TTemporaryFile(const std::string& target) {
    static unsigned counter = 0;
    const std::string prefix = DirectoryPrefix(target);
    const std::string base = target.substr(prefix.size());
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
      std::string candidate = prefix + "." + base + "." + std::to_string(::getpid()) + "." +
                              std::to_string(counter++) + ".tmp";
      const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                            S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
      if (fd >= 0) {
        fd_ = std::make_unique<TFileDescriptor>(fd);
        name_ = std::move(candidate);
        return;
      }
      if (errno != EEXIST) return;
    }
  }
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;
  ~TTemporaryFile() {
    fd_.reset();
    if (!name_.empty()) ::unlink(name_.c_str());
  }

  bool Created() const noexcept { return fd_ != nullptr; }
  int Fd() const noexcept { return fd_->Get(); }
  bool Close() noexcept { return fd_->Close(); }
  bool RenameTo(const std::string& target) noexcept {
    if (::rename(name_.c_str(), target.c_str()) != 0) return false;
    name_.clear();
    return true;
  }

 private:
  std::unique_ptr<TFileDescriptor> fd_;
  std::string name_;
};

bool TakeOverOwnerAndMode(int fd, const struct stat& old) {
  if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
    // Only a privileged writer can hand the file back to its owner; anyone else ends up owning
    // the rewritten file, exactly as with any editor that saves by rename.
    [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
  }
  return ::fchmod(fd, old.st_mode & kPermissionBits) == 0;
}

// Makes the rename itself durable. The new contents are already in place when this runs, so a
// failure here is not reported as a failed write.
void SyncDirectory(const std::string& path) {
  const std::string prefix = DirectoryPrefix(path);
  TFileDescriptor dir(
      ::open(prefix.empty() ? "." : prefix.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Valid()) ::fsync(dir.Get());
}

bool Replace(const TTarget& target, std::string_view bytes) {
  TTemporaryFile temporary(target.path);
  if (!temporary.Created()) return false;
  if (!WriteAll(temporary.Fd(), bytes)) return false;
  if (target.exists && !TakeOverOwnerAndMode(temporary.Fd(), target.status)) return false;
  if (::fsync(temporary.Fd()) != 0) return false;
  if (!temporary.Close()) return false;
  if (!temporary.RenameTo(target.path)) return false;
  SyncDirectory(target.path);
  return true;
}

}  // namespace

void ReadFileChunks(const std::string& name,
                    const std::function<bool(std::string_view chunk)>& consume) {
  // O_NONBLOCK keeps a FIFO of that name from stalling the open; it is refused below.
  const TFileDescriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (!file.Valid() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    throw FileOpenError(name);
  }
  const auto buffer = std::make_unique<std::array<char, kChunkBytes>>();
  for (;;) {
    const ssize_t got = ReadSome(file.Get(), buffer->data(), buffer->size());
    if (got < 0) throw FileOpenError(name);
    if (got == 0 || !consume(std::string_view(buffer->data(), static_cast<std::size_t>(got)))) {
      return;
    }
  }
}

void ReplaceFileBytes(const std::string& name, std::string_view bytes) {
  TTarget target;
  if (!ResolveTarget(name, target) || !Replace(target, bytes)) throw FileCreateError(name);
}

}  // namespace vd
