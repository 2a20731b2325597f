// The command that opens the check window.

#include "platform/qt/Application.h"
#include "ui/DropCheckWindow.h"
#include "ui/UMain.h"

namespace vd {

// The request runs first exactly as Enter runs it, questions and refusals included, so the window
// never checks inputs that the main window would not accept. An open window has followed the
// request already and is brought to the front.
void TForm1::DropCheckItemClick() {
  RunRequest();
  if (Calc.CalcFailed) return;
  if (DropCheckWindow == nullptr) Application->CreateForm(DropCheckWindow);
  DropCheckWindow->Show();
}

}  // namespace vd
