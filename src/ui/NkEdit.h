#pragma once

#include <QLineEdit>
#include <functional>

namespace vd {

// The key handler a window binds to an input: it sees every typed character as its code page
// byte and refuses one by setting it to 0.
using TKeyPressEvent = std::function<void(QObject* sender, unsigned char& key)>;

// A one-line box for a decimal number. Typed characters pass the numeric filter (digits, one
// separator, a leading minus, backspace, Enter), then OnKeyPress; the box inserts what is left
// unless it is 0. An input method's committed characters count as typed; dropped text is refused.
// Keys that type no character and text set or pasted by the program or the user (context menu,
// Shift+Insert) are not filtered. Numb reads the text as a single-precision number.
class TNkEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TNkEdit(QWidget* parent = nullptr);

  TKeyPressEvent OnKeyPress;

  // The text as a Single; a text that is no number is emptied and reads as 0. Beyond the
  // single range it throws the platform's overflow error and leaves the text alone.
  float Numb();
  void SetNumb(float value);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  float numb_ = 0;
};

}  // namespace vd
