#include "PageWindow.h"

#include "PageShell.h"
#include "entry/Numb.h"

namespace vd {

namespace {

std::size_t Index(TInputField field) { return static_cast<std::size_t>(field); }

}  // namespace

void TPageWindow::TakeInputs(const std::array<std::string, 5>& texts, int materialIndex,
                             TConnection connection) {
  texts_ = texts;
  materialIndex_ = materialIndex;
  connection_ = connection;
}

std::string TPageWindow::GetInputText(TInputField field) { return texts_[Index(field)]; }

void TPageWindow::SetInputText(TInputField field, const std::string& text) {
  texts_[Index(field)] = text;
  page::SetInputText(field, text);
}

float TPageWindow::GetInputNumb(TInputField field) {
  std::string text = texts_[Index(field)];
  const float value = ReadNumb(text);
  if (text != texts_[Index(field)]) SetInputText(field, text);
  return value;
}

void TPageWindow::FocusInput(TInputField field) { page::FocusInput(field); }

bool TPageWindow::AskAt(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons) {
  return page::MessageBox(message, type, buttons);
}

int TPageWindow::GetMaterialIndex() { return materialIndex_; }

TConnection TPageWindow::GetConnection() { return connection_; }

void TPageWindow::SetResultText(TResultField field, const std::string& text) {
  page::SetResultText(field, text);
}

void TPageWindow::ShowCurrentLabel() { page::ShowCurrentLabel(); }

}  // namespace vd
