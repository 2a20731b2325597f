#pragma once

#include <QColor>
#include <functional>

class QLabel;
class QWidget;

namespace vd {

// Labels behave as the window's description expects: they size themselves to their text from
// their left edge, paint their background in their Color, and report clicks and the pointer's
// entering and leaving.

void AutoSize(QLabel* label);

QColor Color(const QWidget* control);
void SetColor(QWidget* control, const QColor& color);

struct TLabelEvents {
  std::function<void()> OnClick;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;
};

// A click is a left press and release on the label; a double click counts once.
void BindLabelEvents(QLabel* label, TLabelEvents events);

}  // namespace vd
