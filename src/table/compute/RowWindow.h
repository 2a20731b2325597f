#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/CalcWindow.h"
#include "platform/number/NumberFormat.h"

namespace vd {

// The main window as a row of a table shows it to the calculation: the inputs hold the row's
// texts, the material list and the radio buttons its words. A table asks no questions: the first
// missing-comma question is recorded and answered No, and decides the row's outcome whatever the
// rest of the request does; a refusal's box is recorded instead of shown. Its numeric inputs read
// their texts in the table's format.
class TRowWindow : public TCalcWindow {
 public:
  TRowWindow(const std::array<std::string, 5>& inputs, int materialIndex, TConnection connection,
             TNumberFormat format);

  // A question the request asked, which ends the row.
  struct TRowQuestion {
    TInputField Field;
    std::string Message;
  };
  const std::optional<TRowQuestion>& Question() const noexcept { return question_; }

  // The message of the last box with OK alone: a refusal, or the percent that could not be
  // rounded.
  const std::optional<std::string>& Message() const noexcept { return message_; }
  // The input of a refusal.
  const std::optional<TInputField>& Focused() const noexcept { return focused_; }
  // The input read last, which a conversion error concerns; none once every input was read.
  const std::optional<TInputField>& LastRead() const noexcept { return lastRead_; }
  const std::string& Result(TResultField field) const {
    return results_[static_cast<std::size_t>(field)];
  }

  std::string GetInputText(TInputField field) override;
  void SetInputText(TInputField field, const std::string& text) override;
  float GetInputNumb(TInputField field) override;
  void FocusInput(TInputField field) override;
  bool AskAt(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons) override;
  int GetMaterialIndex() override;
  TConnection GetConnection() override;
  void SetResultText(TResultField field, const std::string& text) override;
  void ShowCurrentLabel() override {}

 private:
  std::string& Input(TInputField field) { return inputs_[static_cast<std::size_t>(field)]; }

  std::array<std::string, 5> inputs_;
  int materialIndex_;
  TConnection connection_;
  TNumberFormat format_;
  std::optional<std::string> message_;
  std::optional<TRowQuestion> question_;
  std::optional<TInputField> focused_;
  std::optional<TInputField> lastRead_;
  std::array<std::string, 3> results_;
};

}  // namespace vd
