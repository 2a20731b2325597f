// The file, stay-on-top and help commands of the main window; what "Очистить" and "Восстановить
// значения по умолчанию" set is the core's rule (MainView.h).

#include "platform/qt/Application.h"
#include "ui/Labels.h"
#include "ui/UHelp.h"
#include "ui/UMain.h"

namespace vd {

void TForm1::N15Click() { ClearMainView(*this); }

void TForm1::N2Click() {
  RestoreMainView(*this);
  mosh->setFocus();
}

void TForm1::ClearResults() {
  SetResultText(TResultField::rfVolts, {});
  SetResultText(TResultField::rfPercent, {});
  emit ResultsCleared();
}

bool TForm1::ShowsAc() { return Calc.AcMode; }

void TForm1::LoadShownDefaults() { LoadDefaults(Calc.AcMode); }

void TForm1::HideCurrentLabel() { Label12->hide(); }

void TForm1::N4Click() {
  if (!SectionTableSettled()) return;
  Application->Terminate();
}

void TForm1::N10Click() {
  OnTop = !OnTop;
  SetFormStyle(OnTop ? TFormStyle::fsStayOnTop : TFormStyle::fsNormal);
  N10->setChecked(OnTop);
}

void TForm1::N6Click() {
  if (!HelpShown) {
    Application->CreateForm(Form2);
    Form2->Show();
    HelpShown = true;
  } else {
    Form2->Destroy();
    HelpShown = false;
  }
}

}  // namespace vd
