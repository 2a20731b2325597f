#pragma once

#include <array>
#include <string>

#include "calc/CalcWindow.h"

namespace vd {

// The page's main window as the calculation sees it. The page hands over the inputs as they
// stand when a request starts (its dialogs are modal, so nothing else changes them meanwhile);
// every text the request writes goes back to the page at once.
class TPageWindow : public TCalcWindow {
 public:
  void TakeInputs(const std::array<std::string, 5>& texts, int materialIndex,
                  TConnection connection);

  std::string GetInputText(TInputField field) override;
  void SetInputText(TInputField field, const std::string& text) override;
  float GetInputNumb(TInputField field) override;
  void FocusInput(TInputField field) override;
  bool AskAt(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons) override;
  int GetMaterialIndex() override;
  TConnection GetConnection() override;
  void SetResultText(TResultField field, const std::string& text) override;
  void ShowCurrentLabel() override;

 private:
  std::array<std::string, 5> texts_;
  int materialIndex_ = 0;
  TConnection connection_ = TConnection::ctSinglePhase;
};

}  // namespace vd
