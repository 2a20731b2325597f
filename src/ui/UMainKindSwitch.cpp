// The switch between AC and DC networks. Both directions set the marks, the voltage list and the
// heading on every choice; the layout moves only on a real change of kind, so it never moves
// twice the same way; the defaults of the chosen kind are always reloaded. The menu items' handlers
// are the switch itself; SetKind names it for the other windows.

#include <QStringList>
#include <array>

#include "texts/WindowTexts.h"
#include "ui/UMain.h"

namespace vd {

namespace {

constexpr int kMaterialRowShift = 32;
constexpr int kAcOnlyHeight = 121;

// The items change, the text the user sees does not, and no item is left selected.
QStringList ItemsOf(const auto& texts) {
  QStringList items;
  for (const char* text : texts) items << QString::fromUtf8(text);
  return items;
}

void ReplaceItems(QComboBox* box, const QStringList& items) {
  const QString text = box->currentText();
  box->clear();
  box->addItems(items);
  box->setCurrentIndex(-1);
  box->setEditText(text);
}

// The controls only AC needs, in the order in which they are hidden and shown.
std::array<QWidget*, 6> AcOnlyControls(const TForm1& form) {
  return {form.Label7,       form.cosp,         form.RadioGroup1,
          form.RadioButton1, form.RadioButton3, form.RadioButton2};
}

// The material box first, then its label.
void ShiftMaterialRow(const TForm1& form, int dy) {
  form.ComboBox1->move(form.ComboBox1->x(), form.ComboBox1->y() + dy);
  form.Label9->move(form.Label9->x(), form.Label9->y() + dy);
}

// Qt would hand the focus of a hidden control along its own focus chain; users expect the next
// tab stop of the window. cos φ is followed by the material; the checked radio button is the
// last stop, so its successor is the first one, the power.
void MoveFocusOffHidden(const TForm1& form, const QWidget* focused) {
  if (focused == form.cosp) {
    form.ComboBox1->setFocus();
  } else if (focused == form.RadioButton1 || focused == form.RadioButton2 ||
             focused == form.RadioButton3) {
    form.mosh->setFocus();
  }
}

}  // namespace

void TForm1::N7Click() {
  N8->setChecked(false);
  N7->setChecked(true);
  ReplaceItems(voltage, ItemsOf(texts::kDcVoltages));
  Label11->setText(QString::fromUtf8(texts::kDcHeading));
  if (Calc.AcMode) {
    Calc.AcMode = false;
    const QWidget* focused = focusWidget();
    for (QWidget* control : AcOnlyControls(*this)) control->hide();
    MoveFocusOffHidden(*this, focused);
    ShiftMaterialRow(*this, -kMaterialRowShift);
    SetHeight(Height() - kAcOnlyHeight);
  }
  LoadDefaults(Calc.AcMode);
}

void TForm1::N8Click() {
  N7->setChecked(false);
  N8->setChecked(true);
  ReplaceItems(voltage, ItemsOf(texts::kAcVoltages));
  Label11->setText(QString::fromUtf8(texts::kAcHeading));
  if (!Calc.AcMode) {
    Calc.AcMode = true;
    for (QWidget* control : AcOnlyControls(*this)) control->show();
    ShiftMaterialRow(*this, kMaterialRowShift);
    SetHeight(Height() + kAcOnlyHeight);
  }
  LoadDefaults(Calc.AcMode);
}

void TForm1::SetKind(bool ac) { ac ? N8Click() : N7Click(); }

}  // namespace vd
