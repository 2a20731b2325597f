#pragma once

#include <vector>

class QWidget;

namespace vd {

// The window's own Tab cycle over its tab stops in tab order. A stop is skipped while it is
// hidden or disabled, and a radio button while it is not checked, so that a group of radio
// buttons is one stop: its checked button. Returns nullptr when no stop can take the focus.
QWidget* NextTabStop(const std::vector<QWidget*>& order, const QWidget* current, bool forward);

}  // namespace vd
