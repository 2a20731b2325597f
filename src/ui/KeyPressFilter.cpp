#include "ui/KeyPressFilter.h"

#include <QKeyEvent>
#include <utility>

#include "ui/TypedKey.h"

namespace vd {

TKeyPressFilter::TKeyPressFilter(QObject* control, TKeyPressEvent handler)
    : QObject(control), handler_(std::move(handler)) {}

bool TKeyPressFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const std::optional<unsigned char> typed = TypedKey(*static_cast<QKeyEvent*>(event));
  if (!typed) return false;
  unsigned char key = *typed;
  handler_(watched, key);
  return key == 0;
}

void BindKeyPress(QObject* control, TKeyPressEvent handler) {
  control->installEventFilter(new TKeyPressFilter(control, std::move(handler)));
}

}  // namespace vd
