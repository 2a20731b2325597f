#pragma once

#include <string_view>

namespace vd {

// Removes from the folder dirFd the staged files for base whose writer process no longer exists
// (see StagingNames.h): a crash or a kill between naming and renaming, or while a named file was
// written. Files of running writers, of other users and anything not a plain file are left alone.
void RemoveDeadWritersFiles(int dirFd, std::string_view base) noexcept;

}  // namespace vd
