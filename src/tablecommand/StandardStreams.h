#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files/FileError.h"

namespace vd {

// Sets the process's writes up for the command: the standard streams carry bytes (CR LF and the
// byte order mark pass unchanged, also on Windows, whose C library would otherwise translate line
// ends), and a reader that goes away (`| head`) or a file size limit (`ulimit -f`) makes a write
// fail, to be reported, instead of ending the process by a signal.
void PrepareWrites();

// Standard input, whole, as long as it stays within limit bytes (one byte more shows that it
// goes on); what kept it from being read, if anything.
TFileProblem ReadStandardInput(std::string& bytes, std::size_t limit);

// Writes the bytes to standard output and flushes them; what kept them from it, if anything.
TFileProblem WriteStandardOutput(std::string_view bytes);

// Closes standard output once everything is written: some filesystems report a failed write
// only then. A stream that was closed before the command started and got nothing is no fault.
TFileProblem CloseStandardOutput();

// Standard error has nowhere to report its own failure: it is written as far as it goes.
void WriteStandardError(std::string_view text);

}  // namespace vd
