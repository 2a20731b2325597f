#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace vd {

// Names of staged settings files (see TStagedFile): ".<target>.<pid>.<serial>.tmp" beside the
// target. The process id tells a dead writer's leftovers from a running writer's work.

// The staging name of a writer, and the writer's process id in a name of that form (else -1).
std::string StagingName(std::string_view base, pid_t pid, unsigned serial);
pid_t StagingNameWriter(std::string_view name, std::string_view base) noexcept;

// Removes from the folder dirFd the staged files for base whose writer process no longer exists:
// a crash or a kill between naming and renaming, or while a named file was written. Files of
// running writers, of other users and anything not a plain file are left alone.
void RemoveDeadWritersFiles(int dirFd, std::string_view base) noexcept;

}  // namespace vd
