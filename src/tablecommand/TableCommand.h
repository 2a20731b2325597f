#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// What the command reaches of its process, so that it runs in a test as in a terminal.
struct TCommandStreams {
  // Standard input, whole, as long as it stays within the given number of bytes; false when
  // it cannot be read. The text may end one byte past the limit to show that it goes on.
  std::function<bool(std::string& bytes, std::size_t limit)> ReadInput;
  std::function<void(std::string_view)> Out;
  std::function<void(std::string_view)> Err;
};

// voltdrop-table: reads the table, computes it, writes one format to standard output or, whole
// or not at all, to the -o file, and lists each row's fault on standard error as
// FILE:LINE: column: message. Returns the exit status: 0 every row within its allowed drop, 1
// some row exceeds, 2 some row fails (every row is still written), or 2 with nothing written
// when the file cannot be read as a table or the arguments cannot be used.
int RunTableCommand(const std::vector<std::string>& args, const TCommandStreams& streams);

}  // namespace vd
