#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "entry/KeyRules.h"

namespace vd {

// Text that arrives without key presses of its own (an input method's commit, an on-screen
// keyboard, a shared link's value), typed as a key press per character, as the desktop types an
// input method's commit: the first sees the whole text (head, selected, tail), each one let in
// replaces the selection. The full stop types the decimal separator, as its key does.
struct TTypedText {
  std::string accepted;    // what is left of the text
  bool calculate = false;  // one of its characters (Enter) asks for a calculation
};
struct TInputText {
  std::string_view head;
  std::string_view selected;
  std::string_view tail;
};
// The input's rule: what it leaves of a key typed into its whole current text.
using TKeyRule = std::function<TKeyOutcome(unsigned char key, std::string_view text)>;

// Control characters are never inserted.
TTypedText TypeText(const TKeyRule& rule, TInputText text, std::string_view typed);

// The code page byte a character types (negative for one the code page cannot hold).
int CharacterKey(char32_t c);

}  // namespace vd
