#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "calc/CalcWindow.h"

namespace vd {

// A main window for the calculation without widgets. Every call that the user could see (focus,
// boxes, input and result texts) goes into Log, in order; questions are answered from Answers.
class TScriptedWindow : public TCalcWindow {
 public:
  std::array<std::string, 5> Inputs;  // by TInputField
  int MaterialIndex = 0;
  TConnection Connection = TConnection::ctSinglePhase;
  std::deque<bool> Answers;            // true = Yes; a box without a scripted answer fails the test
  std::array<std::string, 3> Results;  // by TResultField
  bool CurrentShown = false;

  std::vector<std::string> Log;
  std::array<int, 5> Reads{};  // GetInputText and GetInputNumb calls by field
  int ConnectionReads = 0;

  std::string& Input(TInputField field) { return Inputs[static_cast<int>(field)]; }

  // Log entries, for building expectations.
  static std::string Focus(TInputField field);
  static std::string Box(std::string_view message, TMsgDlgType type, TMsgDlgButtons buttons);
  static std::string SetText(TInputField field, std::string_view text);
  static std::string Result(TResultField field, std::string_view text);
  static std::string ShowCurrent();

  std::string GetInputText(TInputField field) override;
  void SetInputText(TInputField field, const std::string& text) override;
  float GetInputNumb(TInputField field) override;
  void FocusInput(TInputField field) override;
  bool AskAt(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons) override;
  int GetMaterialIndex() override;
  TConnection GetConnection() override;
  void SetResultText(TResultField field, const std::string& text) override;
  void ShowCurrentLabel() override;
};

}  // namespace vd
