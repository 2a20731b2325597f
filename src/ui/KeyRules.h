#pragma once

#include <string_view>

namespace vd {

// The keystroke rules of the number inputs, on typed characters only. A key is the code page 1251
// byte of the typed character; a rule refuses it by returning 0. Texts are the input's whole
// current text (UTF-8), never the caret or the selection.

inline constexpr unsigned char kKeyBackspace = 8;
inline constexpr unsigned char kKeyEnter = 13;

// The numeric edit's own filter, also the defaults editor grid's rule: backspace, Enter and
// digits pass; a minus only into an empty text; the decimal separator only while the text has
// none; every other key is refused.
unsigned char NumericKeyFilter(unsigned char key, std::string_view text);

// The drop-down number boxes' rule (voltage, cross-section) apart from Enter's calculation
// request: backspace, Enter and digits pass; the minus is refused; the separator only while the
// text has none; every other key is refused.
unsigned char ComboNumberKeyFilter(unsigned char key, std::string_view text);

// The code page byte of the decimal separator (0 when the code page cannot hold it).
unsigned char SeparatorKey();

}  // namespace vd
