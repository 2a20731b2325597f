#pragma once

// The main window with known settings files in the test's current directory (a fresh temporary
// folder, see TestMain.h), the keyboard as the user drives it, and the windows' lifetime: what
// every test of the main window and of the windows it opens starts from.

#include <QByteArray>
#include <QString>

#include "ScriptedResponder.h"
#include "TestMain.h"
#include "ui/UMain.h"
#include "ui/USave.h"

namespace vd::test {

// The settings files as the program writes them (CR LF, code page 1251). The AC file holds the
// example of the window's description: 1 kW, 220 V, 100 m, 1,5 mm², cos φ 1.
inline const QByteArray kAcFile = QByteArrayLiteral("1\r\n220\r\n100\r\n1,5\r\n1\r\n");
inline const QByteArray kDcFile = QByteArrayLiteral("2\r\n24\r\n30\r\n4\r\n");
inline const QByteArray kPrecisionFile = QByteArrayLiteral("2\r\n");
// A precision that is no integer makes every request that passes validation end in exactly
// one error box, without moving the focus: a counter of calculation requests.
inline const QByteArray kPrecisionLetter = QByteArrayLiteral("a\r\n");

void WriteSetting(const QString& name, const QByteArray& bytes);
void RemoveSetting(const QString& name);
// A folder in the file's place: nothing can be read from or written to that name.
void BlockSetting(const QString& name);
// "<missing>" when the file cannot be read.
QByteArray ReadSetting(const QString& name);
// The AC, DC and precision files above.
void WriteAllSettings();

// The main window as the program creates it (the application title set first), not yet shown;
// the boxes of its creation go to the running test's responder.
TForm1* CreateMainWindow();
// Creates the main window and shows it, active and in the AC layout; Form1 refers to it.
void OpenMainWindow();
// Destroys the help window, every defaults editor and the main window, the editors first since
// their handlers refer to the main window, so that the next main window is the application's.
void CloseWindows();

// The text an input shows: a one-line box's, or a drop-down box's text field.
QString Text(const QWidget* input);

// Types into the focused widget as the keyboard does: "\r" is Enter, "\b" backspace, other
// control characters are Ctrl+letter (\x16 is Ctrl+V), everything else a typed character, also
// Cyrillic ones. The modifiers are held in addition (Alt, AltGr, Meta); the keys keep their text.
void Type(const QString& keys, Qt::KeyboardModifiers held = Qt::NoModifier);
// Tab (or Shift+Tab) in the focused widget.
void PressTab(bool backwards = false);
// What an input method hands the focused widget when the user completes a composition.
void Commit(const QString& text);
// Drags text over the middle of a control and drops it there, delivered as the window delivers
// drags: to the control under the pointer or the nearest parent that takes drops. True when a
// widget accepted the drop.
bool DropText(QWidget* control, const QString& text);

}  // namespace vd::test
