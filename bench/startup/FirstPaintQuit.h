#pragma once

#include <QObject>

namespace vd::bench {

// Ends the event loop once the first window has painted: the paint pass and its flush finish
// first, because the loop sees the request only when the paint event has been handled. A zero
// timer after show() would quit before anything was drawn.
class TFirstPaintQuit : public QObject {
 public:
  // Watches every object of the application.
  static void Install();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool quitting_ = false;
};

}  // namespace vd::bench
