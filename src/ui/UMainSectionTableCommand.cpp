// The command that opens the table of sections.

#include "platform/qt/Application.h"
#include "ui/SectionTableStart.h"
#include "ui/SectionTableWindow.h"
#include "ui/UMain.h"

namespace vd {

// The window is built here, at its first use, so that a start of the program never pays for it.
// An open window is brought to the front; the first in a run shows the table last opened.
void TForm1::SectionTableItemClick() { ShowSectionTableWindow(true); }

bool TForm1::SectionTableSettled() {
  return SectionTableWindow == nullptr || SectionTableWindow->ChangesSettled();
}

}  // namespace vd
