#pragma once

#include <optional>
#include <string>

namespace vd {

// The program's command line: nothing, or one table file (table/TableFileName.h) that the table
// window opens once the main window shows. The main window itself takes no argument. The
// launcher answers --help and --version and hands a file on as a whole path, since it changes
// the directory to the settings folder.
struct TStartArguments {
  std::optional<std::string> TableFile;
  // For standard error, when the line cannot be used.
  std::string Refusal;
};

TStartArguments ReadStartArguments(int argc, const char* const* argv);

}  // namespace vd
