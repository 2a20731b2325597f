/*
 * Lists the target's folder and unlinks staging files whose names carry the id of a process that
 * has ended. A folder that cannot be listed is skipped without a report.
 */
#include "platform/files/posix/StagingSweepPosix.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "platform/files/StagingNames.h"

namespace vd {

namespace {

// A number beyond what pid_t holds was written by no process of this system.
bool IsPid(TProcessId id) {
  // kill() takes 0 and negative ids as process groups, so such values must not reach the probe
  // below.
  return id > 0 && id <= static_cast<TProcessId>(std::numeric_limits<pid_t>::max());
}

// Signal 0 delivers nothing and only checks the id; EPERM means the process exists, so it counts
// as running.
bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

bool IsOwnPlainFile(int dirFd, const char* name) {
  struct stat status {};
  return ::fstatat(dirFd, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
         status.st_uid == ::geteuid();
}

}  // namespace

void RemoveDeadWritersFiles(int dirFd, std::string_view base) noexcept {
  // closedir() also closes the descriptor it was given, so the listing gets its own and dirFd
  // stays open for the caller.
  const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return;
  DIR* const folder = ::fdopendir(listFd);
  if (folder == nullptr) {
    ::close(listFd);
    return;
  }
  while (const dirent* entry = ::readdir(folder)) {
    const TProcessId writer = StagingNameWriter(entry->d_name, base);
    if (IsPid(writer) && ProcessIsGone(static_cast<pid_t>(writer)) &&
        IsOwnPlainFile(dirFd, entry->d_name)) {
      ::unlinkat(dirFd, entry->d_name, 0);
    }
  }
  ::closedir(folder);
}

}  // namespace vd
