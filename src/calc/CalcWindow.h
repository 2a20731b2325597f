#pragma once

#include <string>

#include "calc/DropCalculation.h"
#include "platform/dialogs/DialogTypes.h"

namespace vd {

// The five number inputs, in the order in which they are tested.
enum class TInputField { ifPower, ifVoltage, ifLength, ifSection, ifCosPhi };

// The three result texts of the main window.
enum class TResultField { rfVolts, rfCurrent, rfPercent };

// The main window as the calculation sees it. The real window binds these to its controls;
// tests script them.
class TCalcWindow {
 public:
  virtual ~TCalcWindow() = default;

  virtual std::string GetInputText(TInputField field) = 0;
  virtual void SetInputText(TInputField field, const std::string& text) = 0;
  // The numeric edit's Numb (ifPower, ifLength, ifCosPhi): its text as a Single; a text that is
  // no number reads as 0 and empties the edit; beyond the Single range it throws the overflow.
  virtual float GetInputNumb(TInputField field) = 0;
  // Focus on the input, then its whole text selected.
  virtual void FocusInput(TInputField field) = 0;
  // A modal message box at the message placement point; true when Yes was chosen.
  virtual bool AskAt(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons) = 0;
  virtual int GetMaterialIndex() = 0;
  virtual TConnection GetConnection() = 0;

  // Result panel: Volts, Label12 (the current, with its prefix) and Label8 captions.
  virtual void SetResultText(TResultField field, const std::string& text) = 0;
  virtual void ShowCurrentLabel() = 0;
};

}  // namespace vd
