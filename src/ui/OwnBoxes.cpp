#include "ui/OwnBoxes.h"

#include "texts/WindowTexts.h"

namespace vd {

TModalResult OwnBox(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int x,
                    int y, TModalResult defaultAnswer) {
  return MessageBoxAt({message, type, buttons, x, y, texts::kOwnBoxWords, defaultAnswer});
}

}  // namespace vd
