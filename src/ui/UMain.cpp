#include "ui/UMain.h"

#include <QIcon>

#include "calc/CalculationRequest.h"
#include "entry/KeyRules.h"
#include "platform/qt/Application.h"
#include "platform/qt/Colors.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Images.h"
#include "settings/DefaultsLoader.h"
#include "settings/PrecisionLoad.h"
#include "texts/WindowTexts.h"
#include "ui/KeyPressFilter.h"
#include "ui/Labels.h"
#include "ui/TabCycle.h"

namespace vd {

TForm1* Form1 = nullptr;

namespace {

constexpr int kClientWidth = 664;
constexpr int kClientHeight = 372;
constexpr int kDesignedLeft = 466;
constexpr int kDesignedTop = 131;
// Message boxes of the window's handlers open at this offset from its outer frame.
constexpr int kMessageOffsetX = 360;
constexpr int kMessageOffsetY = 250;

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

void SetTextColor(QWidget* control, const QColor& color) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::WindowText, color);
  control->setPalette(palette);
}

}  // namespace

TForm1::TForm1() {
  setWindowTitle(QString::fromUtf8(texts::kMainTitle));
  setWindowIcon(QIcon(ReadPng(QStringLiteral(":/voltdrop/voltdrop.png"))));
  BuildMenu();
  BuildControls();
  BindControlEvents();
  SetClientSize(kClientWidth, kClientHeight);
  SetLeft(kDesignedLeft);
  SetTop(kDesignedTop);
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::BindControlEvents() {
  const auto keyHandler = [this](void (TForm1::*handler)(QObject*, unsigned char&)) {
    return [this, handler](QObject* sender, unsigned char& key) {
      Application->Guard([&] { (this->*handler)(sender, key); });
    };
  };
  for (TNkEdit* edit : {mosh, len, cosp}) edit->OnKeyPress = keyHandler(&TForm1::moshKeyPress);
  for (QObject* control :
       {static_cast<QObject*>(ComboBox1), static_cast<QObject*>(RadioButton1),
        static_cast<QObject*>(RadioButton2), static_cast<QObject*>(RadioButton3)}) {
    BindKeyPress(control, keyHandler(&TForm1::moshKeyPress));
  }
  for (QComboBox* combo : {voltage, Sq}) BindKeyPress(combo, keyHandler(&TForm1::voltageKeyPress));

  const auto guarded = [this](void (TForm1::*handler)()) {
    return [this, handler] { Application->Guard([&] { (this->*handler)(); }); };
  };
  for (QLabel* label : {Label13, Label5, Label6, Volts, Label8}) {
    const auto leave = label == Label5 ? &TForm1::Label5MouseLeave : &TForm1::Label13MouseLeave;
    BindLabelEvents(label, {guarded(&TForm1::Label13Click), guarded(&TForm1::Label13MouseEnter),
                            guarded(leave)});
  }
}

bool TForm1::focusNextPrevChild(bool next) {
  QWidget* stop = NextTabStop(tabOrder_, focusWidget(), next);
  if (stop == nullptr) return false;
  stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void TForm1::FormCreate() {
  LoadDefaults(true);
  HelpShown = false;
  EditorShown = false;
  Calc.CalcFailed = false;
  LoadPrecision(PrecisionList, Calc.PrecisionText);
}

void TForm1::FormShow() {
  if (shownOnce_) return;
  shownOnce_ = true;
  Calc.AcMode = true;
}

void TForm1::FormClose(TCloseAction& action) {
  if (!SectionTableSettled()) {
    action = TCloseAction::caNone;
    return;
  }
  PrecisionList.reset();
}

void TForm1::moshKeyPress(QObject* /*sender*/, unsigned char& key) {
  const TKeyOutcome outcome = MoshKeyPress(key);
  key = outcome.key;
  if (outcome.calculate) RunRequest();
}

void TForm1::voltageKeyPress(QObject* sender, unsigned char& key) {
  const auto* combo = qobject_cast<QComboBox*>(sender);
  const TKeyOutcome outcome =
      VoltageKeyPress(key, combo ? combo->currentText().toStdString() : std::string());
  key = outcome.key;
  if (outcome.calculate) RunRequest();
}

void TForm1::LoadDefaults(bool acMode) {
  const auto holder = [this](TInputField field) {
    return [this, field](const std::string& text) { SetInputText(field, text); };
  };
  LoadDefaultsInto(acMode, {holder(TInputField::ifPower), holder(TInputField::ifVoltage),
                            holder(TInputField::ifLength), holder(TInputField::ifSection),
                            holder(TInputField::ifCosPhi)});
}

void TForm1::Calculate() { vd::Calculate(*this, Calc); }

void TForm1::Label13Click() { RunRequest(); }

void TForm1::RunRequest() {
  CalculationRequest(*this, Calc);
  // A refusal sets CalcFailed and an error never gets here.
  if (!Calc.CalcFailed) emit RequestCompleted();
}

void TForm1::Label13MouseEnter() { PaintResultPanel(clGradientInactiveCaption()); }

void TForm1::Label13MouseLeave() { PaintResultPanel(clBtnFace()); }

void TForm1::Label5MouseLeave() {
  QFont font = Label5->font();
  font.setBold(false);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  Label5->setFont(font);
  SetTextColor(Label5, clBlack());
}

void TForm1::PaintResultPanel(const QColor& color) {
  SetColor(Label13, color);
  for (QLabel* label : {Label5, Label8, Label6, Volts}) SetColor(label, Color(Label13));
}

QWidget* TForm1::InputControl(TInputField field) const {
  switch (field) {
    case TInputField::ifPower:
      return mosh;
    case TInputField::ifVoltage:
      return voltage;
    case TInputField::ifLength:
      return len;
    case TInputField::ifSection:
      return Sq;
    case TInputField::ifCosPhi:
      return cosp;
  }
  return mosh;
}

std::string TForm1::GetInputText(TInputField field) {
  QWidget* control = InputControl(field);
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText().toStdString();
  return static_cast<QLineEdit*>(control)->text().toStdString();
}

void TForm1::SetInputText(TInputField field, const std::string& text) {
  QWidget* control = InputControl(field);
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    combo->setEditText(ToQString(text));
  } else {
    static_cast<QLineEdit*>(control)->setText(ToQString(text));
  }
}

float TForm1::GetInputNumb(TInputField field) {
  auto* edit = qobject_cast<TNkEdit*>(InputControl(field));
  return edit ? edit->Numb() : 0.0f;
}

void TForm1::FocusInput(TInputField field) {
  QWidget* control = InputControl(field);
  control->setFocus();
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    combo->lineEdit()->selectAll();
  } else {
    static_cast<QLineEdit*>(control)->selectAll();
  }
}

bool TForm1::AskAt(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons) {
  return MessageDlgPos(message, type, buttons, 0, Left() + kMessageOffsetX,
                       Top() + kMessageOffsetY) == TModalResult::mrYes;
}

int TForm1::GetMaterialIndex() { return ComboBox1->currentIndex(); }

void TForm1::SetMaterialIndex(int index) { ComboBox1->setCurrentIndex(index); }

TConnection TForm1::GetConnection() {
  if (RadioButton1->isChecked()) return TConnection::ctSinglePhase;
  if (RadioButton3->isChecked()) return TConnection::ctTwoPhaseNeutral;
  if (RadioButton2->isChecked()) return TConnection::ctThreePhase;
  return TConnection::ctNone;
}

void TForm1::SetConnection(TConnection connection) {
  switch (connection) {
    case TConnection::ctSinglePhase:
      RadioButton1->setChecked(true);
      break;
    case TConnection::ctTwoPhaseNeutral:
      RadioButton3->setChecked(true);
      break;
    case TConnection::ctThreePhase:
      RadioButton2->setChecked(true);
      break;
    case TConnection::ctNone:
      break;
  }
}

void TForm1::SetResultText(TResultField field, const std::string& text) {
  QLabel* label = field == TResultField::rfVolts     ? Volts
                  : field == TResultField::rfCurrent ? Label12
                                                     : Label8;
  label->setText(ToQString(text));
  AutoSize(label);
}

// Sized here too, as the label was never measured at start: a request that fails after showing
// it leaves whatever text it holds, and that text must show whole.
void TForm1::ShowCurrentLabel() {
  AutoSize(Label12);
  Label12->show();
}

}  // namespace vd
