#pragma once

#include <memory>
#include <string>

#include "platform/files/StringList.h"

namespace vd {

// The two modal boxes of the precision command, as the window that runs it shows them.
class TPrecisionDialogs {
 public:
  virtual ~TPrecisionDialogs() = default;
  // The input box: the answer, or the offered text when it is cancelled or closed.
  virtual std::string InputBox(const std::string& caption, const std::string& prompt,
                               const std::string& offered) = 0;
  // The error box of a refused answer (mtError, mbOK, at the message placement point).
  virtual void RefuseAnswer(const std::string& message) = 0;
};

// One digit: a precision that the command takes.
bool IsPrecisionDigit(const std::string& text);

// The precision command: asks until it gets one digit, keeps it in the text and the list, and
// stores it in the precision file. The list is created when there is none.
void RunPrecisionCommand(TPrecisionDialogs& dialogs, std::unique_ptr<TStringList>& precisionList,
                         std::string& precisionText);

}  // namespace vd
