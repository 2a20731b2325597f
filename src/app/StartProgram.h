#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vd {

// The program's start-up: the application object, its title, the main window (whose creation
// handler reads the settings files of the current directory), the watch that keeps the table's
// unsaved changes when the system ends the program, the offer of changes kept so at the last end
// (SectionTableRecovery.h), a table file given on the command line opened in the table window
// after that offer, and the event loop. The entry point and the start-up benchmark both run
// exactly this; beforeRun lets the benchmark hook in just before the loop starts. Qt is given no
// argument.
int StartProgram(const std::function<void()>& beforeRun = {},
                 const std::optional<std::string>& tableFile = std::nullopt);

}  // namespace vd
