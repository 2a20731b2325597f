#include "ui/NkEdit.h"

#include <QKeyEvent>

#include "entry/KeyRules.h"
#include "entry/Numb.h"
#include "platform/number/NumberText.h"
#include "ui/CommittedText.h"
#include "ui/TypedKey.h"

namespace vd {

TNkEdit::TNkEdit(QWidget* parent) : QLineEdit(parent) { setAcceptDrops(false); }

float TNkEdit::Numb() {
  std::string current = text().toStdString();
  const float value = ReadNumb(current);
  if (current.empty() && !text().isEmpty()) clear();
  return value;
}

void TNkEdit::SetNumb(float value) {
  numb_ = value;
  setText(QString::fromStdString(FloatToStr(Extended(value))));
}

void TNkEdit::keyPressEvent(QKeyEvent* event) {
  const std::optional<unsigned char> typed = TypedKey(*event);
  if (!typed) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  unsigned char key = NumericKeyFilter(*typed, text().toStdString());
  if (OnKeyPress) OnKeyPress(this, key);
  // Enter types nothing into a one-line box; the request it makes is OnKeyPress's business.
  if (key == 0 || key == kKeyEnter) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TNkEdit::inputMethodEvent(QInputMethodEvent* event) {
  TypeCommittedText(this, *event);
  QLineEdit::inputMethodEvent(event);
}

}  // namespace vd
