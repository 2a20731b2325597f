#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/FileError.h"

namespace vd {

// What the command reaches of its process, so that it runs in a test as in a terminal. Each
// answers what kept it from reading or writing, if anything.
struct TCommandStreams {
  // Standard input, whole, as long as it stays within the given number of bytes. The text may
  // end one byte past the limit to show that it goes on.
  std::function<TFileProblem(std::string& bytes, std::size_t limit)> ReadInput;
  // Writes to standard output, and flushes.
  std::function<TFileProblem(std::string_view)> Out;
  // Closes standard output after the last write: some failures show only then.
  std::function<TFileProblem()> CloseOut;
  std::function<void(std::string_view)> Err;
};

// voltdrop-table: reads the table, computes it, writes one format to standard output or, whole
// or not at all, to the -o file, and lists each row's fault on standard error as
// FILE:LINE: column: message. Returns the exit status: 0 every row within its allowed drop, 1
// some row exceeds, 2 some row fails (every row is still written), or 2 with nothing written
// when the file cannot be read as a table or the arguments cannot be used. Also 2, with the
// reason on standard error, when the output cannot be written whole, and when anything else
// fails (memory runs out): no other status leaves the command.
int RunTableCommand(const std::vector<std::string>& args, const TCommandStreams& streams);

}  // namespace vd
