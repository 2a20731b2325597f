#pragma once

#include <string>

#include "platform/qt/Dialogs.h"

namespace vd {

// A box of the windows added beside the main one (the check window, the table of sections): the
// platform's box in their Russian words ("Предупреждение"/"Ошибка", "Да", "Нет", "Отмена", "ОК"),
// its corner at (x, y). The main window's boxes keep the platform's own words. A question that
// the program's end closed (SIGTERM while it was open) answers Cancel, which decides nothing. A
// question that the program's end closed (SIGTERM while it was open) answers Cancel, which decides
// nothing.
TModalResult OwnBox(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int x,
                    int y, TModalResult defaultAnswer = TModalResult::mrYes);

}  // namespace vd
