#include "platform/StagingNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace vd {

namespace {

constexpr std::string_view kSuffix = ".tmp";

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

bool IsOwnPlainFile(int dirFd, const char* name) {
  struct stat status {};
  return ::fstatat(dirFd, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
         status.st_uid == ::geteuid();
}

}  // namespace

std::string StagingName(std::string_view base, pid_t pid, unsigned serial) {
  std::string name = ".";
  name += base;
  name += '.';
  name += std::to_string(pid);
  name += '.';
  name += std::to_string(serial);
  name += kSuffix;
  return name;
}

pid_t StagingNameWriter(std::string_view name, std::string_view base) noexcept {
  // "." base "." pid "." serial ".tmp"
  if (name.size() < base.size() + 2 || name[0] != '.' || name.substr(1, base.size()) != base ||
      name[base.size() + 1] != '.' || !name.ends_with(kSuffix)) {
    return -1;
  }
  std::string_view rest = name.substr(base.size() + 2);
  rest.remove_suffix(kSuffix.size());
  const auto dot = rest.find('.');
  if (dot == std::string_view::npos) return -1;
  const std::string_view pidText = rest.substr(0, dot);
  if (!AllDigits(pidText) || !AllDigits(rest.substr(dot + 1))) return -1;
  pid_t pid = -1;
  const auto [end, error] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
  if (error != std::errc() || end != pidText.data() + pidText.size() || pid <= 0) return -1;
  return pid;
}

void RemoveDeadWritersFiles(int dirFd, std::string_view base) noexcept {
  const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return;
  DIR* const folder = ::fdopendir(listFd);
  if (folder == nullptr) {
    ::close(listFd);
    return;
  }
  while (const dirent* entry = ::readdir(folder)) {
    const pid_t writer = StagingNameWriter(entry->d_name, base);
    if (writer > 0 && ProcessIsGone(writer) && IsOwnPlainFile(dirFd, entry->d_name)) {
      ::unlinkat(dirFd, entry->d_name, 0);
    }
  }
  ::closedir(folder);
}

}  // namespace vd
