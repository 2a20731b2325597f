#include "ui/FocusedWheel.h"

#include <QEvent>

namespace vd {

namespace {

class TFocusedWheelFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return false;
    const auto* control = static_cast<QWidget*>(watched);
    return !control->hasFocus();
  }
};

}  // namespace

void TakeWheelOnlyWithFocus(QWidget* control) {
  control->setFocusPolicy(Qt::StrongFocus);
  control->installEventFilter(new TFocusedWheelFilter(control));
}

}  // namespace vd
