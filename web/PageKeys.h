#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "entry/KeyRules.h"
#include "entry/TypedText.h"
#include "table/TableColumns.h"

namespace vd {

// The kinds of input on the page, by the layers of key handling the desktop gives them.
enum class TPageInput {
  piNumericEdit,  // mosh, len, cosp: the edit's own filter, then moshKeyPress
  piNumberCombo,  // voltage, Sq: voltageKeyPress
  piChoice,       // ComboBox1 and the radio buttons: moshKeyPress
  piEditorCell,   // the defaults editor's value cells: the numeric filter alone
  piTableCell,    // + a TTableColumn: a cell of the table of sections, under its column's rule
};

// The character a key press types, from the browser's key event, as the code page 1251 byte
// that the key rules work on; the counterpart of the desktop's TypedKey. `key` is the event's
// key value, `code` its physical key. nullopt for keys that type nothing (arrows, Tab, Delete,
// modifiers alone); 0 for a character the code page cannot hold. Ctrl with a letter types its
// control character (Ctrl+V is 22), so that the rules refuse the clipboard combinations as on
// the desktop. The keypad's decimal key types the decimal separator, whatever the keyboard
// layout puts on it, and so does the full stop: a phone's keyboard may offer no other.
std::optional<unsigned char> PageTypedKey(std::string_view key, std::string_view code,
                                          bool control);

// The kind of input of a cell of the table of sections in the column.
inline TPageInput TableCellInput(TTableColumn column) {
  return static_cast<TPageInput>(static_cast<int>(TPageInput::piTableCell) + Index(column));
}

// A typed key through every layer of an input of the kind: what is left of it, and whether it
// asks for a calculation.
TKeyOutcome PageKeyPress(TPageInput input, unsigned char key, std::string_view text);

// Text typed without key presses of its own through the input's rules (TypeText).
TTypedText PageTypedText(TPageInput input, TInputText text, std::string_view typed);

}  // namespace vd
