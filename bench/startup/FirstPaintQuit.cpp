#include "FirstPaintQuit.h"

#include <QCoreApplication>
#include <QEvent>

namespace vd::bench {

void TFirstPaintQuit::Install() {
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new TFirstPaintQuit);
}

bool TFirstPaintQuit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !quitting_) {
    quitting_ = true;
    QCoreApplication::quit();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vd::bench
