#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "platform/number/DecimalSeparator.h"
#include "platform/qt/Application.h"

namespace vd::test {

// Shows a window and waits until it is exposed and active: keyboard tests need the focus, and no
// window manager gives it under a virtual display.
bool ShowAndActivate(QWidget* window);

// Calls action with the application's modal widget as soon as one is open, polling every 10 ms
// from the event loop of whatever opened it. A box that has not appeared after timeoutMs fails
// the running test; one that action leaves open is closed then too, so a test never hangs.
void WhenModal(std::function<void(QWidget*)> action, int timeoutMs = 5000);

// Types one key into the focused widget: "\r" is Enter, "\b" backspace, any other string the text
// of one key (sent as an event with that text, which also works for Cyrillic).
void TypeKey(const QString& key);

// The current directory of a test run: a fresh temporary folder, removed at the end.
class TTemporaryCurrentDir {
 public:
  TTemporaryCurrentDir();
  ~TTemporaryCurrentDir();
  bool IsValid() const { return dir_.isValid(); }
  QString Path() const { return dir_.path(); }

 private:
  QString previous_;
  QTemporaryDir dir_;
};

template <class TestClass>
int RunQtTest(int argc, char** argv) {
  TApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  app.Initialize();
  // Number texts must not depend on the machine's locale.
  SetDecimalSeparator(U',');
  TTemporaryCurrentDir cwd;
  if (!cwd.IsValid()) {
    return 1;
  }
  TestClass test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace vd::test

// The main of a window test: the program's application object, a comma separator and a fresh
// temporary current directory.
#define VD_QTEST_MAIN(TestClass) \
  int main(int argc, char** argv) { return vd::test::RunQtTest<TestClass>(argc, argv); }
