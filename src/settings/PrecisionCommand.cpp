#include "settings/PrecisionCommand.h"

#include "platform/text/Utf8.h"
#include "settings/SettingsFiles.h"

namespace vd {

bool IsPrecisionDigit(const std::string& text) {
  return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

// Cancel answers the offered default, so a valid precision survives Cancel and an invalid one
// does not. The digit is kept for the run before the file is written, so a write error still
// leaves the new precision in force.
void RunPrecisionCommand(TPrecisionDialogs& dialogs, std::unique_ptr<TStringList>& precisionList,
                         std::string& precisionText) {
  precisionText = precisionList ? precisionList->GetTextStr() : std::string();
  for (;;) {
    const std::string offered(FirstCharacter(precisionText));
    precisionText = dialogs.InputBox(
        "Точность вычислений", "Введите количество знаков после запятой\r (от 0 до 9)", offered);
    if (IsPrecisionDigit(precisionText)) break;
    dialogs.RefuseAnswer("Указана неверная точность вычислений");
  }
  if (!precisionList) precisionList = std::make_unique<TStringList>();
  precisionList->Clear();
  precisionList->Add(precisionText);
  precisionList->SaveToFile(kPrecisionFile);
}

}  // namespace vd
