#pragma once

#include "platform/number/DecimalSeparator.h"

namespace vd {

// Holds the decimal separator at a fixed character while a reader or writer of files with a
// separator of their own runs, and puts the user's one back after it. Everything runs on one
// thread, so the windows never see the borrowed separator.
class DecimalSeparatorScope {
 public:
  explicit DecimalSeparatorScope(char32_t separator) noexcept : previous_(DecimalSeparator()) {
    SetDecimalSeparator(separator);
  }
  ~DecimalSeparatorScope() { SetDecimalSeparator(previous_); }
  DecimalSeparatorScope(const DecimalSeparatorScope&) = delete;
  DecimalSeparatorScope& operator=(const DecimalSeparatorScope&) = delete;

 private:
  char32_t previous_;
};

}  // namespace vd
