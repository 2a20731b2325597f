#pragma once

#include <optional>
#include <string>

#include "platform/dialogs/DialogTypes.h"

namespace vd {

enum class TModalResult { mrNone, mrOk, mrCancel, mrYes, mrNo };

// A message box: English title ("Warning"/"Error") and icon by type, buttons "OK" or "&Yes"
// (default) and "&No" (Escape and closing answer No), top-left corner at (x, y) in screen
// pixels; a negative coordinate is not applied, both negative centre the box. "\r" in the text
// breaks the line.
TModalResult MessageDlgPos(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons,
                           int helpContext, int x, int y);

struct TMessageRequest;
// A box as MessageDlgPos shows it, in the request's words and with its default button; with
// "Cancel", Escape and closing answer Cancel.
TModalResult MessageBoxAt(const TMessageRequest& request);

// A modal input box centred on the screen: caption, prompt, a one-line field of at most 255
// characters holding the default fully selected, "OK" (Enter) and "Cancel" (Esc, closing).
// Returns the field's text on OK and the default otherwise.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText);

// The default error display's box: the title, the critical icon, one "OK".
void ShowErrorBox(const std::string& title, const std::string& message);

// Tests answer the boxes without a modal loop by installing a responder.
struct TMessageRequest {
  std::string text;
  TMsgDlgType type;
  TMsgDlgButtons buttons;
  int x;
  int y;
  TBoxWords words = kPlatformBoxWords;
  // The button Enter presses: mrYes, mrNo or mrCancel among Yes/No buttons.
  TModalResult defaultAnswer = TModalResult::mrYes;
};
struct TInputRequest {
  std::string caption;
  std::string prompt;
  std::string defaultText;
};
struct TErrorBoxRequest {
  std::string title;
  std::string text;
};

class TDialogResponder {
 public:
  virtual ~TDialogResponder() = default;
  virtual TModalResult Message(const TMessageRequest& request) = 0;
  // nullopt answers Cancel.
  virtual std::optional<std::string> Input(const TInputRequest& request) = 0;
  virtual void ErrorBox(const TErrorBoxRequest& request) = 0;
};

// nullptr restores the real boxes.
void SetDialogResponder(TDialogResponder* responder) noexcept;
TDialogResponder* DialogResponder() noexcept;

}  // namespace vd
