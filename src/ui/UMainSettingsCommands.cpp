// The commands that open the settings windows: the defaults editor and the precision prompt.

#include <string>

#include "platform/qt/Application.h"
#include "platform/qt/Dialogs.h"
#include "platform/text/Utf8.h"
#include "settings/SettingsFiles.h"
#include "ui/UMain.h"
#include "ui/USave.h"

namespace vd {

namespace {

bool IsPrecisionDigit(const std::string& text) {
  return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

}  // namespace

void TForm1::N11Click() {
  if (!EditorShown) {
    Application->CreateForm(Form3);
    Form3->Show();
  } else {
    Form3->Destroy();
    Form3 = nullptr;
  }
}

// Asks until it gets one digit; Cancel answers the offered default, so a valid precision
// survives Cancel and an invalid one does not. The digit is kept for the run before the file is
// written, so a write error still leaves the new precision in force.
void TForm1::N13Click() {
  Calc.PrecisionText = PrecisionList ? PrecisionList->GetTextStr() : std::string();
  for (;;) {
    const std::string offered(FirstCharacter(Calc.PrecisionText));
    Calc.PrecisionText = InputBox("Точность вычислений",
                                  "Введите количество знаков после запятой\r (от 0 до 9)", offered);
    if (IsPrecisionDigit(Calc.PrecisionText)) break;
    AskAt("Указана неверная точность вычислений", TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
  }
  if (!PrecisionList) PrecisionList = std::make_unique<TStringList>();
  PrecisionList->Clear();
  PrecisionList->Add(Calc.PrecisionText);
  PrecisionList->SaveToFile(kPrecisionFile);
}

}  // namespace vd
