/*
 * Prepares and removes what the window tests need: settings files in the current directory, the
 * windows themselves, and simulated user input. Input is sent as Qt events to the widget that has
 * the focus, or for drops to the widget that takes them, so it passes the same handlers as real
 * input. The events are delivered synchronously, so their effects can be checked as soon as a
 * helper returns.
 */
#include "MainWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include "platform/qt/Application.h"
#include "ui/UHelp.h"

namespace vd::test {

namespace {

struct TKeyStroke {
  int key;
  Qt::KeyboardModifiers modifiers;
};

// Enter and backspace must be tested before the control range: their codes, 13 and 8, lie within 1
// to 26 and would become Ctrl+M and Ctrl+H.
TKeyStroke StrokeOf(QChar c) {
  const char16_t code = c.unicode();
  if (code == u'\r') return {Qt::Key_Return, Qt::NoModifier};
  if (code == u'\b') return {Qt::Key_Backspace, Qt::NoModifier};
  // Code 1 is Ctrl+A and so on: \x16 is 22, and 21 letters after A comes V.
  if (code >= 1 && code <= 26) return {Qt::Key_A + code - 1, Qt::ControlModifier};
  if (code >= u'0' && code <= u'9') return {Qt::Key_0 + code - u'0', Qt::NoModifier};
  if (code >= u'a' && code <= u'z') return {Qt::Key_A + code - u'a', Qt::NoModifier};
  if (code == u'-') return {Qt::Key_Minus, Qt::NoModifier};
  if (code == u',') return {Qt::Key_Comma, Qt::NoModifier};
  if (code == u'.') return {Qt::Key_Period, Qt::NoModifier};
  if (code == u' ') return {Qt::Key_Space, Qt::NoModifier};
  // Characters with no key of their own here, such as Cyrillic letters or a plus, still reach the
  // widget as the event's text.
  return {Qt::Key_unknown, Qt::NoModifier};
}

}  // namespace

void WriteSetting(const QString& name, const QByteArray& bytes) {
  // The name may belong to a folder left by BlockSetting, which could not be opened as a file.
  RemoveSetting(name);
  QFile file(name);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

void RemoveSetting(const QString& name) {
  QDir here;
  // The name may be a folder, a file or nothing. Each call fails harmlessly on what it cannot
  // remove, so the results are ignored; rmdir removes only an empty folder.
  here.rmdir(name);
  QFile::remove(name);
}

void BlockSetting(const QString& name) {
  RemoveSetting(name);
  QVERIFY(QDir().mkdir(name));
}

QByteArray ReadSetting(const QString& name) {
  QFile file(name);
  // The marker keeps an unreadable file apart from an empty one, which gives an empty array.
  if (!file.open(QIODevice::ReadOnly)) return QByteArrayLiteral("<missing>");
  return file.readAll();
}

void WriteAllSettings() {
  WriteSetting(QStringLiteral("saveper.kdt"), kAcFile);
  WriteSetting(QStringLiteral("savepost.kdt"), kDcFile);
  WriteSetting(QStringLiteral("apple.kdt"), kPrecisionFile);
}

TForm1* CreateMainWindow() {
  Application->SetTitle("Расчет падения напряжения");
  Application->CreateForm(Form1);
  return Form1;
}

void OpenMainWindow() {
  CreateMainWindow();
  QVERIFY(ShowAndActivate(Form1));
  QVERIFY(Form1->Calc.AcMode);
}

void CloseWindows() {
  if (Form2 != nullptr) Form2->Destroy();
  // Form3 can refer to one editor at most, so the editors are found among the top-level windows.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* editor = qobject_cast<TForm3*>(widget)) editor->Destroy();
  }
  // Cleared so that it does not go on pointing at a destroyed editor.
  Form3 = nullptr;
  if (Form1 != nullptr) Form1->Destroy();
}

QString Text(const QWidget* input) {
  if (const auto* combo = qobject_cast<const QComboBox*>(input)) return combo->currentText();
  if (const auto* edit = qobject_cast<const QLineEdit*>(input)) return edit->text();
  return {};
}

void Type(const QString& keys, Qt::KeyboardModifiers held) {
  for (const QChar c : keys) {
    // Looked up again for every character, because a key may move the focus.
    QWidget* target = QApplication::focusWidget();
    QVERIFY2(target != nullptr, "no widget has the keyboard focus");
    const TKeyStroke stroke = StrokeOf(c);
    QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(stroke.key), QString(c),
                        stroke.modifiers | held);
  }
}

void PressTab(bool backwards) {
  QWidget* target = QApplication::focusWidget();
  QVERIFY2(target != nullptr, "no widget has the keyboard focus");
  // Qt reports Shift+Tab as the key Backtab with Shift held, so both are given.
  QTest::keyClick(target, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                  backwards ? Qt::ShiftModifier : Qt::NoModifier);
}

void Commit(const QString& text) {
  QObject* target = QGuiApplication::focusObject();
  QVERIFY2(target != nullptr, "nothing has the keyboard focus");
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(target, &commit);
}

bool DropText(QWidget* control, const QString& text) {
  QWidget* window = control->window();
  const QPoint at = control->mapTo(window, control->rect().center());
  QWidget* target = window->childAt(at);
  // Climbs from the innermost child to the first widget that takes drops, stopping at the window.
  // Over an editable drop-down box, for example, the search starts at its inner line edit and may
  // end at the box.
  while (target != nullptr && !target->acceptDrops() && !target->isWindow()) {
    target = target->parentWidget();
  }
  if (target == nullptr || !target->acceptDrops()) return false;
  QMimeData data;
  data.setText(text);
  const QPoint local = target->mapFrom(window, at);
  QDragEnterEvent enter(local, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  // Enter, move and drop follow in this order, and a refusal at any stage ends the drag, so no
  // drop reaches a widget that refused it.
  if (!enter.isAccepted()) return false;
  QDragMoveEvent move(local, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                      Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  if (!move.isAccepted()) return false;
  QDropEvent drop(local, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

}  // namespace vd::test
