#pragma once

#include <string>

namespace vd {

// The numeric edit's Numb read, on its text: the text as a Single. A text that is no number
// reads as 0 and is emptied; beyond the Single range the overflow error propagates and the text
// stays as it was.
float ReadNumb(std::string& text);

}  // namespace vd
