#include "table/compute/RowWindow.h"

#include "entry/Numb.h"

namespace vd {

TRowWindow::TRowWindow(const std::array<std::string, 5>& inputs, int materialIndex,
                       TConnection connection, TNumberFormat format)
    : inputs_(inputs), materialIndex_(materialIndex), connection_(connection), format_(format) {}

std::string TRowWindow::GetInputText(TInputField field) {
  lastRead_ = field;
  return Input(field);
}

void TRowWindow::SetInputText(TInputField field, const std::string& text) { Input(field) = text; }

float TRowWindow::GetInputNumb(TInputField field) {
  lastRead_ = field;
  return ReadNumb(Input(field), format_);
}

void TRowWindow::FocusInput(TInputField field) { focused_ = field; }

bool TRowWindow::AskAt(const std::string& message, TMsgDlgType, TMsgDlgButtons buttons) {
  if (buttons == TMsgDlgButtons::mbYesNo) {
    if (!question_) question_ = TRowQuestion{lastRead_.value(), message};
    return false;
  }
  message_ = message;
  return false;
}

int TRowWindow::GetMaterialIndex() {
  lastRead_.reset();
  return materialIndex_;
}

TConnection TRowWindow::GetConnection() { return connection_; }

void TRowWindow::SetResultText(TResultField field, const std::string& text) {
  results_[static_cast<std::size_t>(field)] = text;
}

}  // namespace vd
