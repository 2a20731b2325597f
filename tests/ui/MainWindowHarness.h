#pragma once

#include <QString>
#include <optional>
#include <string>

#include "ScriptedResponder.h"
#include "ui/UMain.h"

namespace vd::test {

// The settings files of the window tests, as the program writes them (CR LF, code page 1251).
inline constexpr const char* kAcFile = "1\r\n220\r\n100\r\n1,5\r\n1\r\n";
inline constexpr const char* kPrecisionTwo = "2\r\n";
// A precision that is no integer makes every request that passes validation end in exactly
// one error box, without moving the focus: a counter of calculation requests.
inline constexpr const char* kPrecisionLetter = "a\r\n";

void WriteFile(const char* name, const std::string& bytes);
void RemoveFile(const char* name);

// The main window as the program creates it (the application title set first), the boxes of its
// creation answered by the responder; Destroy removes it, and the help window with it, so that
// the next one becomes the application's main form.
TForm1* CreateMainWindow();
void DestroyMainWindow();

// Types into the focused widget as the keyboard does: "\r" is Enter, "\b" backspace, other
// control characters are Ctrl+letter (\x16 is Ctrl+V), everything else a typed character, also
// Cyrillic ones.
void Type(const QString& keys);
// Tab (or Shift+Tab) in the focused widget.
void PressTab(bool backwards = false);

}  // namespace vd::test
