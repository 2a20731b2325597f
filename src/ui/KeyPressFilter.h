#pragma once

#include <QObject>

#include "ui/NkEdit.h"

namespace vd {

// Gives a control that is no numeric edit (drop-down boxes, radio buttons) the same OnKeyPress
// step: each typed character reaches the handler as its code page byte before the control
// sees it; a key the handler sets to 0 never reaches the control. Characters that an input method
// commits are typed one by one through the same step.
class TKeyPressFilter : public QObject {
  Q_OBJECT

 public:
  TKeyPressFilter(QObject* control, TKeyPressEvent handler);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True when the handler refused the key, so that the control never sees it.
  bool KeyRefused(QObject* watched, const QKeyEvent& event);

  TKeyPressEvent handler_;
};

// Installs a filter owned by the control, and refuses text dropped onto a drop-down box's text
// field: every route by which text can be typed into the control passes the handler.
void BindKeyPress(QObject* control, TKeyPressEvent handler);

}  // namespace vd
