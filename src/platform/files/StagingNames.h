#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vd {

// Names of staged settings files (see StagedFilePosix.h, StagedFileWin32.h):
// ".<target>.<pid>.<serial>.tmp" beside the target. The process id tells a dead writer's
// leftovers from a running writer's work.

// A process id as both systems give it: a positive pid_t, a DWORD. 0 is no process.
using TProcessId = std::uint32_t;

// The staging name of a writer, and the writer's process id in a name of that form (else 0).
std::string StagingName(std::string_view base, TProcessId pid, unsigned serial);
TProcessId StagingNameWriter(std::string_view name, std::string_view base) noexcept;

}  // namespace vd
