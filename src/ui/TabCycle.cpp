#include "ui/TabCycle.h"

#include <QRadioButton>

namespace vd {

namespace {

bool TakesTab(const QWidget* stop) {
  if (!stop->isVisibleTo(stop->window()) || !stop->isEnabled()) return false;
  const auto* radio = qobject_cast<const QRadioButton*>(stop);
  return radio == nullptr || radio->isChecked();
}

// The stop that holds the focus, also when the focus is in a part of it (a drop-down box's
// text field).
int IndexOf(const std::vector<QWidget*>& order, const QWidget* current) {
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (current != nullptr && (order[i] == current || order[i]->isAncestorOf(current))) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace

QWidget* NextTabStop(const std::vector<QWidget*>& order, const QWidget* current, bool forward) {
  const int count = static_cast<int>(order.size());
  if (count == 0) return nullptr;
  int index = IndexOf(order, current);
  if (index < 0) index = forward ? count - 1 : 0;
  for (int step = 1; step <= count; ++step) {
    QWidget* stop = order[static_cast<std::size_t>(
        ((index + (forward ? step : -step)) % count + count) % count)];
    if (TakesTab(stop)) return stop;
  }
  return nullptr;
}

}  // namespace vd
