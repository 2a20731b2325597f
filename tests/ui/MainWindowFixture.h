#pragma once

// The main window with known settings files in the test's current directory, for the tests of
// the commands that change the network kind and the settings.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

#include "ScriptedResponder.h"
#include "TestMain.h"
#include "ui/UMain.h"
#include "ui/USave.h"

namespace vd::test {

inline const QByteArray kAcFile = QByteArrayLiteral("10\r\n220\r\n100\r\n2,5\r\n0,85\r\n");
inline const QByteArray kDcFile = QByteArrayLiteral("2\r\n24\r\n30\r\n4\r\n");
inline const QByteArray kPrecisionFile = QByteArrayLiteral("2\r\n");

inline void RemoveSetting(const QString& name) {
  QDir here;
  here.rmdir(name);
  QFile::remove(name);
}

// nullptr leaves the file missing.
inline void WriteSetting(const QString& name, const QByteArray* bytes) {
  RemoveSetting(name);
  if (bytes == nullptr) return;
  QFile file(name);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(*bytes);
}

// The AC, DC and precision files as the tests expect them.
inline void WriteAllSettings() {
  WriteSetting("saveper.kdt", &kAcFile);
  WriteSetting("savepost.kdt", &kDcFile);
  WriteSetting("apple.kdt", &kPrecisionFile);
}

// A folder in the file's place: nothing can be read from or written to that name.
inline void BlockSetting(const QString& name) {
  RemoveSetting(name);
  QVERIFY(QDir().mkdir(name));
}

inline QByteArray ReadSetting(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return QByteArrayLiteral("<missing>");
  return file.readAll();
}

inline QString Text(const QComboBox* box) { return box->currentText(); }
inline QString Text(const QLineEdit* edit) { return edit->text(); }

// Creates the main window as the program does and shows it, so that it is in the AC layout.
inline void OpenMainWindow() {
  Application->CreateForm(Form1);
  QVERIFY(ShowAndActivate(Form1));
  QVERIFY(Form1->Calc.AcMode);
}

// Every defaults editor goes before the main window that its handlers refer to.
inline void CloseWindows() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* editor = qobject_cast<TForm3*>(widget)) editor->Destroy();
  }
  Form3 = nullptr;
  if (Form1 != nullptr) Form1->Destroy();
  Form1 = nullptr;
}

}  // namespace vd::test
