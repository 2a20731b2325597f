#include "platform/files/posix/StagedFilePosix.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/StagingNames.h"

namespace vd {

namespace {

constexpr int kNameAttempts = 100;

TProcessId OwnProcessId() { return static_cast<TProcessId>(::getpid()); }

unsigned NextSerial() {
  static unsigned serial = 0;
  return serial++;
}

// What open() answers for O_TMPFILE on a filesystem (or kernel) without unnamed files.
bool RefusesUnnamedFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

TStagedFile::TStagedFile(int dirFd, std::string base, bool unnamed, mode_t mode)
    : dirFd_(dirFd), base_(std::move(base)) {
  if (unnamed) {
    file_.Reset(::openat(dirFd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    unnamedRefused_ = !file_.Valid() && RefusesUnnamedFiles(errno);
    return;
  }
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = StagingName(base_, OwnProcessId(), NextSerial());
    const int fd = ::openat(dirFd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      file_.Reset(fd);
      stagingName_ = std::move(name);
      return;
    }
    if (errno != EEXIST) return;
  }
}

TStagedFile::~TStagedFile() {
  if (!stagingName_.empty()) ::unlinkat(dirFd_, stagingName_.c_str(), 0);
}

bool TStagedFile::Publish() {
  if (stagingName_.empty() && !LinkToStagingName()) return false;
  if (!file_.Close()) return false;
  if (::renameat(dirFd_, stagingName_.c_str(), dirFd_, base_.c_str()) != 0) return false;
  stagingName_.clear();
  return true;
}

// The name lives only from here to the rename in Publish(): the one stretch in which a killed
// writer leaves a (complete) file behind, for the next save to remove.
bool TStagedFile::LinkToStagingName() {
  // Through /proc for anyone where it is mounted; AT_EMPTY_PATH needs CAP_DAC_READ_SEARCH on
  // older kernels.
  const std::string viaProc = "/proc/self/fd/" + std::to_string(file_.Get());
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = StagingName(base_, OwnProcessId(), NextSerial());
    if (::linkat(AT_FDCWD, viaProc.c_str(), dirFd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
        (errno != EEXIST && ::linkat(file_.Get(), "", dirFd_, name.c_str(), AT_EMPTY_PATH) == 0)) {
      stagingName_ = std::move(name);
      return true;
    }
    if (errno != EEXIST) break;
  }
  unnamedRefused_ = true;
  return false;
}

}  // namespace vd
