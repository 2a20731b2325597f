#include "ui/KeyPressFilter.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <utility>

#include "ui/CommittedText.h"
#include "ui/TypedKey.h"

namespace vd {

TKeyPressFilter::TKeyPressFilter(QObject* control, TKeyPressEvent handler)
    : QObject(control), handler_(std::move(handler)) {}

bool TKeyPressFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      return KeyRefused(watched, *static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
      TypeCommittedText(watched, *static_cast<QInputMethodEvent*>(event));
      return false;
    default:
      return false;
  }
}

bool TKeyPressFilter::KeyRefused(QObject* watched, const QKeyEvent& event) {
  const std::optional<unsigned char> typed = TypedKey(event);
  if (!typed) return false;
  unsigned char key = *typed;
  handler_(watched, key);
  return key == 0;
}

void BindKeyPress(QObject* control, TKeyPressEvent handler) {
  control->installEventFilter(new TKeyPressFilter(control, std::move(handler)));
  if (auto* combo = qobject_cast<QComboBox*>(control); combo != nullptr && combo->lineEdit()) {
    combo->lineEdit()->setAcceptDrops(false);
  }
}

}  // namespace vd
