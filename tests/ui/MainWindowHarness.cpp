/*
 * Supplies window tests with settings files, a main window and simulated keys. Typing turns each
 * character into a key and modifiers and sends a key press with the character as its text to the
 * widget that has the focus at that moment. Tests write the settings files before they create the
 * window and destroy it before creating the next.
 */
#include "MainWindowHarness.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <cstdio>
#include <fstream>

#include "platform/qt/Application.h"
#include "ui/UHelp.h"

namespace vd::test {

namespace {

struct TKeyStroke {
  int key;
  Qt::KeyboardModifiers modifiers;
};

TKeyStroke StrokeOf(QChar c) {
  const char16_t code = c.unicode();
  if (code == u'\r') return {Qt::Key_Return, Qt::NoModifier};
  if (code == u'\b') return {Qt::Key_Backspace, Qt::NoModifier};
  // Enter (13) and backspace (8) also lie in this range, so they are handled above; \x16, code 22,
  // becomes Ctrl+V.
  if (code >= 1 && code <= 26) return {Qt::Key_A + code - 1, Qt::ControlModifier};
  if (code >= u'0' && code <= u'9') return {Qt::Key_0 + code - u'0', Qt::NoModifier};
  if (code >= u'a' && code <= u'z') return {Qt::Key_A + code - u'a', Qt::NoModifier};
  if (code == u'-') return {Qt::Key_Minus, Qt::NoModifier};
  if (code == u',') return {Qt::Key_Comma, Qt::NoModifier};
  if (code == u'.') return {Qt::Key_Period, Qt::NoModifier};
  if (code == u' ') return {Qt::Key_Space, Qt::NoModifier};
  return {Qt::Key_unknown, Qt::NoModifier};
}

// The focused widget is asked for on every call, so typing follows the focus when a key moves it.
void Send(QEvent::Type type, const TKeyStroke& stroke, const QString& text) {
  QWidget* target = QApplication::focusWidget();
  QVERIFY2(target != nullptr, "no widget has the keyboard focus");
  QKeyEvent event(type, stroke.key, stroke.modifiers, text);
  QApplication::sendEvent(target, &event);
}

}  // namespace

void WriteFile(const char* name, const std::string& bytes) {
  // Binary mode keeps the CR LF pairs as given; text mode would turn each LF into CR LF on
  // Windows.
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

void RemoveFile(const char* name) { std::remove(name); }

TForm1* CreateMainWindow() {
  Application->SetTitle("Расчет падения напряжения");
  Application->CreateForm(Form1);
  return Form1;
}

void DestroyMainWindow() {
  if (Form2 != nullptr) Form2->Destroy();
  if (Form1 != nullptr) Form1->Destroy();
}

void Type(const QString& keys) {
  for (const QChar c : keys) {
    const TKeyStroke stroke = StrokeOf(c);
    // Only the press is sent, with no release after it.
    Send(QEvent::KeyPress, stroke, QString(c));
  }
}

void PressTab(bool backwards) {
  QWidget* target = QApplication::focusWidget();
  QVERIFY2(target != nullptr, "no widget has the keyboard focus");
  QTest::keyClick(target, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                  backwards ? Qt::ShiftModifier : Qt::NoModifier);
}

}  // namespace vd::test
