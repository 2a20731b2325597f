#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vd {

// Reads and writes of whole settings files, one implementation per system (FileBytesPosix.cpp,
// FileBytesWin32.cpp). Names are used as passed, so a relative name resolves against the current
// directory at the moment of the call; on Windows they are UTF-8 and go to the system as UTF-16.

// Errors are EFileError (FileError.h): the messages below, and the reason.

// True only when nothing of that name exists, or a folder on its path does not: where a read
// would fail with ffMissing (FileError.h). A caller that can do without the file asks this first
// and spares the error its throw; anything else that exists, or a name the system will not
// answer for, is false, and the read that follows says what it is.
bool FileMissing(const std::string& name) noexcept;

// Which kinds of file a read takes.
enum class TReadable {
  // A file on a disk only: a settings file that is a pipe or a device is refused, and a pipe of
  // that name never stalls the open.
  rdDiskFile,
  // Also what a command line hands over as a file: a pipe ("<(...)", a named pipe, whose open
  // waits for its writer as any reader's does) or a character device ("/dev/stdin").
  rdStream,
};

// Hands the file's bytes to consume one chunk at a time, in order, and stops early once consume
// returns false: a reader that has what it needs never reads (or holds) the rest of the file.
// "Cannot open file <name>" when the file cannot be opened or a chunk cannot be read.
void ReadFileChunks(const std::string& name,
                    const std::function<bool(std::string_view chunk)>& consume,
                    TReadable readable = TReadable::rdDiskFile);

// How the new contents wait for their name while they are written. Windows has no unnamed
// files: there both values stage in a named file.
enum class TStaging {
  // In an unnamed file (O_TMPFILE) that gets a name only once complete; a named file where the
  // filesystem refuses unnamed ones.
  stUnnamedFirst,
  // Always in a named file beside the target: what a filesystem without O_TMPFILE gets.
  stNamed,
};

// Replaces the file with exactly these bytes, or raises "Cannot create file <name>" and leaves it
// byte for byte as it was. The bytes are staged beside the target (see TStaging), reach the disk,
// and only then take the target's place by a rename, so a full disk or a crash mid-write never
// leaves a truncated settings file. A target marked read-only (no write permission bit, or the
// read-only attribute on Windows) is refused even when the process could override the bits, as it
// would be by a plain write on the original platform. The new file keeps the old one's permission
// bits (on Windows its attributes and access control list); on POSIX systems a staged file is
// never readable by others before it has them. Each save first removes the staged files that
// writers which no longer run left beside the same target.
void ReplaceFileBytes(const std::string& name, std::string_view bytes,
                      TStaging staging = TStaging::stUnnamedFirst);

}  // namespace vd
