#pragma once

#include <string>

namespace vd {

class TSectionTableWindow;

// How the table window comes up in a run. Its first opening shows the table last opened or
// saved (settings/RecentTables.h), unless the start brings a table of its own: the changes kept
// at the system's end (SectionTableRecovery.h) or a file named on the command line. A last file
// gone since is passed over here; it is said when chosen from "Последние файлы".

// The window, built at its first use and brought to the front; lastTable: at the run's first
// opening, with the table last opened.
TSectionTableWindow& ShowSectionTableWindow(bool lastTable);
// The window with the file, after its question about unsaved changes; a file that cannot be
// read is said, and the window stays as it was.
void OpenInSectionTableWindow(const std::string& fileName);
// For tests, which open the window in many runs of one process: the next opening is a first.
void ForgetSectionTableOpenings() noexcept;

}  // namespace vd
