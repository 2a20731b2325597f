#pragma once

#include <string>

#include "platform/number/DecimalSeparator.h"
#include "platform/number/NumberFormat.h"

namespace vd {

// The numeric edit's Numb read, on its text: the text as a Single. A text that is no number
// reads as 0 and is emptied; beyond the Single range the overflow error propagates and the text
// stays as it was. The separator is the format's (the user's in the main window).
float ReadNumb(std::string& text, TNumberFormat format = UserNumberFormat());

}  // namespace vd
