#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace vd {

// A file that cannot be read as a table: nothing is computed from it. Line is the line of the
// file where the fault lies, 0 when it concerns the whole file.
class ETableFileError : public std::runtime_error {
 public:
  ETableFileError(long line, const std::string& message)
      : std::runtime_error(message), line_(line) {}

  long Line() const noexcept { return line_; }

 private:
  long line_;
};

// A table is read whole, so its size is bounded as the settings files are.
inline constexpr std::size_t kMaxTableBytes = std::size_t{64} * 1024 * 1024;
// A field longer than this is no name, word or number but a fault of the file.
inline constexpr std::size_t kMaxFieldCharacters = 4096;
// The columns of a sheet in LibreOffice and Excel: no spreadsheet writes a longer line.
inline constexpr std::size_t kMaxCsvFields = 16384;

}  // namespace vd
