#pragma once

#include <string_view>

#include "platform/number/DecimalSeparator.h"
#include "platform/number/NumberFormat.h"

namespace vd {

// The keystroke rules of the number inputs, on typed characters only. A key is the code page 1251
// byte of the typed character; a rule refuses it by returning 0. Texts are the input's whole
// current text (UTF-8), never the caret or the selection. The decimal separator is the format's;
// without one, the user's (the main window's inputs).

inline constexpr unsigned char kKeyBackspace = 8;
inline constexpr unsigned char kKeyEnter = 13;

// The numeric edit's own filter, also the defaults editor grid's rule: backspace, Enter and
// digits pass; a minus only into an empty text; the decimal separator only while the text has
// none; every other key is refused.
unsigned char NumericKeyFilter(unsigned char key, std::string_view text,
                               TNumberFormat format = UserNumberFormat());

// The drop-down number boxes' rule (voltage, cross-section) apart from Enter's calculation
// request: backspace, Enter and digits pass; the minus is refused; the separator only while the
// text has none; every other key is refused.
unsigned char ComboNumberKeyFilter(unsigned char key, std::string_view text,
                                   TNumberFormat format = UserNumberFormat());

// What a main window handler left of a key, and whether the key asks for a calculation.
struct TKeyOutcome {
  unsigned char key;
  bool calculate;
};

// The main window's handler of its numeric edits, material list and radio buttons (moshKeyPress),
// given the key as the control's own filter left it: the minus is refused; Enter asks for a
// calculation and stays Enter; every other key is left alone.
TKeyOutcome MoshKeyPress(unsigned char key);

// The main window's handler of its drop-down number boxes (voltageKeyPress): ComboNumberKeyFilter,
// and Enter asks for a calculation.
TKeyOutcome VoltageKeyPress(unsigned char key, std::string_view text,
                            TNumberFormat format = UserNumberFormat());

// The code page byte of the decimal separator (0 when the code page cannot hold it).
unsigned char SeparatorKey(TNumberFormat format = UserNumberFormat());

}  // namespace vd
