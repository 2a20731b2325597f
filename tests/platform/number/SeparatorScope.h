#pragma once

#include "platform/number/DecimalSeparator.h"

namespace vd {

// Sets the decimal separator for one test and puts the previous one back.
class SeparatorScope {
 public:
  explicit SeparatorScope(char32_t separator) : previous_(DecimalSeparator()) {
    SetDecimalSeparator(separator);
  }
  ~SeparatorScope() { SetDecimalSeparator(previous_); }
  SeparatorScope(const SeparatorScope&) = delete;
  SeparatorScope& operator=(const SeparatorScope&) = delete;

 private:
  char32_t previous_;
};

}  // namespace vd
