#include "TestMain.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace vd::test {

bool ShowAndActivate(QWidget* window) {
  window->show();
  if (!QTest::qWaitForWindowExposed(window)) {
    return false;
  }
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

void TypeKey(const QString& key) {
  QWidget* target = QApplication::focusWidget();
  QVERIFY(target != nullptr);
  if (key == QStringLiteral("\r")) {
    QTest::keyClick(target, Qt::Key_Return);
  } else if (key == QStringLiteral("\b")) {
    QTest::keyClick(target, Qt::Key_Backspace);
  } else {
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, key, Qt::NoModifier);
  }
}

void WhenModal(std::function<void(QWidget*)> action, int timeoutMs) {
  auto* timer = new QTimer(qApp);
  auto waited = std::make_shared<int>(0);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, timeoutMs, action] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      QPointer<QWidget> box(modal);
      action(modal);
      QTimer::singleShot(timeoutMs, qApp, [box] {
        if (box && box->isVisible()) {
          QTest::qFail("a modal box was left open", __FILE__, __LINE__);
          if (auto* dialog = qobject_cast<QDialog*>(box.data())) {
            dialog->reject();
          } else {
            box->close();
          }
        }
      });
      return;
    }
    *waited += 10;
    if (*waited >= timeoutMs) {
      timer->stop();
      timer->deleteLater();
      QTest::qFail("no modal box appeared", __FILE__, __LINE__);
    }
  });
  timer->start();
}

TTemporaryCurrentDir::TTemporaryCurrentDir() : previous_(QDir::currentPath()) {
  if (dir_.isValid()) {
    QDir::setCurrent(dir_.path());
  }
}

TTemporaryCurrentDir::~TTemporaryCurrentDir() { QDir::setCurrent(previous_); }

}  // namespace vd::test
