#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "platform/files/posix/FileDescriptor.h"

namespace vd {

// A file written in a target's folder that takes the target's name only once it is complete.
// Unnamed (O_TMPFILE), it has no name until Publish() links it to a staging name and at once
// renames that over the target, so a writer killed at any earlier moment leaves nothing behind;
// named, it carries its staging name from the start. Staging names hold the writer's process id
// (".<target>.<pid>.<serial>.tmp"), so that later saves can tell a dead writer's leftovers from
// a running writer's work.
class TStagedFile {
 public:
  // Creates the file in the folder dirFd, beside the target named base. mode is the mode it is
  // created with (the umask applies). Unnamed() tells which kind was made; Valid() is false when
  // the requested kind could not be created.
  TStagedFile(int dirFd, std::string base, bool unnamed, mode_t mode);
  TStagedFile(const TStagedFile&) = delete;
  TStagedFile& operator=(const TStagedFile&) = delete;
  // Removes the staging name of a file that never reached the target.
  ~TStagedFile();

  bool Valid() const noexcept { return file_.Valid(); }
  int Fd() const noexcept { return file_.Get(); }
  // The filesystem refused the unnamed kind: O_TMPFILE, or linking the file to a name.
  bool UnnamedRefused() const noexcept { return unnamedRefused_; }

  // Names the file (unnamed kind), closes it and renames it over the target. False on any failure,
  // when the target is untouched.
  bool Publish();

 private:
  bool LinkToStagingName();

  int dirFd_;
  std::string base_;
  TFileDescriptor file_;
  std::string stagingName_;  // empty while the file has no name
  bool unnamedRefused_ = false;
};

}  // namespace vd
