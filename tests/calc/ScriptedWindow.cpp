/*
 * Stands in for the main window in calculation tests. Setters put their text into plain members
 * and add an entry to Log, while getters answer from those members and count the reads of inputs
 * and of the connection. The static builders make the entries both for the recording methods and
 * for a test's expectations, so a changed wording alters both sides together. Questions take their
 * answers from the front of Answers, so a test queues them in the order the boxes appear.
 */
#include "ScriptedWindow.h"

#include <gtest/gtest.h>

#include "platform/number/NumberText.h"

namespace vd {

namespace {

// Indexed by the enum's numeric value, so the order must follow TInputField.
constexpr std::array<const char*, 5> kFieldNames{"power", "voltage", "length", "section", "cosphi"};
constexpr std::array<const char*, 3> kResultNames{"volts", "current", "percent"};

int Index(TInputField field) { return static_cast<int>(field); }

}  // namespace

std::string TScriptedWindow::Focus(TInputField field) {
  return std::string("focus ") + kFieldNames[Index(field)];
}

std::string TScriptedWindow::Box(std::string_view message, TMsgDlgType type,
                                 TMsgDlgButtons buttons) {
  std::string entry = type == TMsgDlgType::mtError ? "error " : "warning ";
  entry += buttons == TMsgDlgButtons::mbOK ? "ok: " : "yesno: ";
  entry += message;
  return entry;
}

std::string TScriptedWindow::SetText(TInputField field, std::string_view text) {
  return std::string("set ") + kFieldNames[Index(field)] + " " + std::string(text);
}

std::string TScriptedWindow::Result(TResultField field, std::string_view text) {
  return std::string("result ") + kResultNames[static_cast<int>(field)] + " " + std::string(text);
}

std::string TScriptedWindow::ShowCurrent() { return "show current"; }

std::string TScriptedWindow::GetInputText(TInputField field) {
  ++Reads[Index(field)];
  return Input(field);
}

void TScriptedWindow::SetInputText(TInputField field, const std::string& text) {
  Log.push_back(SetText(field, text));
  Input(field) = text;
}

// As the numeric edit reads its Numb: no number is 0 and empties the edit.
float TScriptedWindow::GetInputNumb(TInputField field) {
  ++Reads[Index(field)];
  const std::optional<float> value = TextToSingle(Input(field));
  if (!value) {
    // Emptied directly, not through SetInputText, so no "set" entry reaches Log.
    Input(field).clear();
    return 0;
  }
  return *value;
}

void TScriptedWindow::FocusInput(TInputField field) { Log.push_back(Focus(field)); }

bool TScriptedWindow::AskAt(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons) {
  Log.push_back(Box(message, type, buttons));
  // An OK box asks nothing: it returns false and leaves Answers untouched.
  if (buttons == TMsgDlgButtons::mbOK) return false;
  if (Answers.empty()) {
    // The failure is recorded without stopping the test, so the calculation goes on as if the
    // answer were No.
    ADD_FAILURE() << "unscripted question: " << message;
    return false;
  }
  const bool yes = Answers.front();
  Answers.pop_front();
  return yes;
}

int TScriptedWindow::GetMaterialIndex() { return MaterialIndex; }

TConnection TScriptedWindow::GetConnection() {
  ++ConnectionReads;
  return Connection;
}

void TScriptedWindow::SetResultText(TResultField field, const std::string& text) {
  Log.push_back(Result(field, text));
  Results[static_cast<int>(field)] = text;
}

void TScriptedWindow::ShowCurrentLabel() {
  Log.push_back(ShowCurrent());
  CurrentShown = true;
}

}  // namespace vd
