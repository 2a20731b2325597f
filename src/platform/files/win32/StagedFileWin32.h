#pragma once

#include <string>
#include <string_view>

#include "platform/files/win32/Win32Handle.h"

namespace vd {

// A file written beside a target that takes the target's place only once it is complete and on
// the disk. Windows has no unnamed files: it carries its staging name (see StagingNames.h) from
// the start, and a writer killed while it writes leaves it behind for a later save to remove.
// While it is written no other process may open it.
class TWin32StagedFile {
 public:
  // Creates the file in folder (empty, or ending in a separator) beside the target whose name in
  // that folder is base (UTF-8). Valid() is false when it could not be created.
  TWin32StagedFile(const std::wstring& folder, std::string_view base);
  TWin32StagedFile(const TWin32StagedFile&) = delete;
  TWin32StagedFile& operator=(const TWin32StagedFile&) = delete;
  // Removes the file when it never reached the target.
  ~TWin32StagedFile();

  bool Valid() const noexcept { return file_.Valid(); }

  // Writes the bytes and flushes them to the disk.
  bool Write(std::string_view bytes);

  // Closes the file and puts it in the place of target. An existing target is replaced by
  // ReplaceFileW, which gives the new file the old one's attributes and access control list;
  // a new one is moved in with write-through. False on any failure, when the target is untouched.
  bool Publish(const std::wstring& target, bool targetExists);

 private:
  TWin32Handle file_;
  std::wstring path_;  // empty once the file has taken the target's place
};

}  // namespace vd
