#pragma once

#include <QWidget>

namespace vd {

// The mouse wheel changes the control only while it has the keyboard focus: a wheel turned to
// scroll past it must not pick another value unseen. The wheel never gives it the focus either.
void TakeWheelOnlyWithFocus(QWidget* control);

}  // namespace vd
