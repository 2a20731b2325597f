// The floor of the start-up benchmark: a Qt Widgets window holding one label, ending after its
// first paint like the program's benchmark does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "FirstPaintQuit.h"

int main() {
  char name[] = "bare";
  char* argv[] = {name, nullptr};
  int argc = 1;
  QApplication app(argc, argv);
  vd::bench::TFirstPaintQuit::Install();
  QWidget window;
  window.resize(664, 372);
  QLabel label(QStringLiteral("Потеря напряжения"), &window);
  label.move(16, 16);
  window.show();
  return app.exec();
}
