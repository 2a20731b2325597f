#pragma once

#include <QObject>

#include "ui/NkEdit.h"

namespace vd {

// Gives a control that is no numeric edit (drop-down boxes, radio buttons) the same OnKeyPress
// step: each typed character reaches the handler as its code page byte before the control
// sees it; a key the handler sets to 0 never reaches the control.
class TKeyPressFilter : public QObject {
  Q_OBJECT

 public:
  TKeyPressFilter(QObject* control, TKeyPressEvent handler);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TKeyPressEvent handler_;
};

// Installs a filter owned by the control.
void BindKeyPress(QObject* control, TKeyPressEvent handler);

}  // namespace vd
