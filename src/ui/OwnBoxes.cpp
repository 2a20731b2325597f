#include "ui/OwnBoxes.h"

#include "platform/qt/Application.h"
#include "texts/WindowTexts.h"

namespace vd {

TModalResult OwnBox(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int x,
                    int y, TModalResult defaultAnswer) {
  const TModalResult answer =
      MessageBoxAt({message, type, buttons, x, y, texts::kOwnBoxWords, defaultAnswer});
  // A box that the program's end closed had no answer from the user: it decides nothing.
  if (Application != nullptr && Application->Terminated() && buttons != TMsgDlgButtons::mbOK) {
    return TModalResult::mrCancel;
  }
  return answer;
}

}  // namespace vd
