#pragma once

#include <functional>

namespace vd {

// The program's start-up: the application object, its title, the main window (whose creation
// handler reads the settings files of the current directory), the watch that keeps the table's
// unsaved changes when the system ends the program, the offer of changes kept so at the last end
// (SectionTableRecovery.h), and the event loop. The entry point
// and the start-up benchmark both run exactly this; beforeRun lets the benchmark hook in just
// before the loop starts. Reads no command line.
int StartProgram(const std::function<void()>& beforeRun = {});

}  // namespace vd
