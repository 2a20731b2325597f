#pragma once

#include <string>
#include <string_view>

namespace vd {

// Whole-file reads and writes for the settings files. Names are used as passed, so a relative
// name resolves against the current directory at the moment of the call.

// The complete contents of a file; "Cannot open file <name>" when it cannot be opened or read.
std::string ReadFileBytes(const std::string& name);

// Replaces the file with exactly these bytes, or raises "Cannot create file <name>" and leaves it
// byte for byte as it was. The bytes go to a new file in the same directory, reach the disk, and
// only then take the target's place by a rename, so a full disk or a crash mid-write never leaves
// a truncated settings file. A target marked read-only (no write permission bit) is refused even
// when the process could override the bits, as it would be by a plain write on the original
// platform. The new file keeps the old one's permission bits.
void ReplaceFileBytes(const std::string& name, std::string_view bytes);

}  // namespace vd
