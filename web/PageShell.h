#pragma once

#include <string>

#include "calc/CalcWindow.h"
#include "platform/dialogs/DialogTypes.h"

namespace vd {

// The page's own script as the C++ side reaches it: each call goes to a method of the shell
// object that the page hands to the module. The boxes wait for the user's answer (Asyncify);
// everything else returns at once.
namespace page {

void SetInputText(TInputField field, const std::string& text);
void FocusInput(TInputField field);
void SetResultText(TResultField field, const std::string& text);
void ShowCurrentLabel();
void HideCurrentLabel();
// The layout of the network kind (its menu marks, voltage list, heading and AC-only rows); the
// module switches its own state.
void ShowKind(bool ac);
void SetMaterialIndex(int index);
// Checks the radio button of that form name (ConnectionButtons.h).
void CheckRadioButton(const std::string& name);
void SetEditorValue(int row, const std::string& value);

// The page keeps a settings file that the C++ has just written in the browser's storage; false
// when the storage refused it, and then the file holds its earlier bytes again.
bool KeepFile(const std::string& name);

// A modal message box; true when Yes was chosen.
bool MessageBox(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons);
// The modal input box: the answer, or the offered text when it is cancelled.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& offered);
// The default error display: a box with the application title and one OK button.
void ErrorBox(const std::string& text);

}  // namespace page

}  // namespace vd
