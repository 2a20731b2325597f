// The file, stay-on-top and help commands of the main window.

#include "platform/qt/Application.h"
#include "ui/Labels.h"
#include "ui/UHelp.h"
#include "ui/UMain.h"

namespace vd {

void TForm1::N15Click() {
  for (TInputField field : {TInputField::ifPower, TInputField::ifVoltage, TInputField::ifLength,
                            TInputField::ifSection, TInputField::ifCosPhi}) {
    SetInputText(field, {});
  }
  ComboBox1->setCurrentIndex(0);
  RadioButton1->setChecked(true);
  Label12->hide();
  ClearResults();
}

void TForm1::N2Click() {
  LoadDefaults(Calc.AcMode);
  ClearResults();
  mosh->setFocus();
}

void TForm1::ClearResults() {
  SetResultText(TResultField::rfVolts, {});
  SetResultText(TResultField::rfPercent, {});
  emit ResultsCleared();
}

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
