#include "PageKeys.h"

#include <string>

#include "platform/number/DecimalSeparator.h"
#include "platform/text/CodePage1251.h"
#include "platform/text/Utf8.h"
#include "table/editing/TableCellKeys.h"

namespace vd {

namespace {

constexpr unsigned char kRefused = 0;

bool IsLatinLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

std::optional<char32_t> SingleCodePoint(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::size_t pos = 0;
  const char32_t c = NextCodePoint(text, pos);
  if (pos != text.size()) return std::nullopt;
  return c;
}

}  // namespace

std::optional<unsigned char> PageTypedKey(std::string_view key, std::string_view code,
                                          bool control) {
  if (key == "Backspace") return kKeyBackspace;
  if (key == "Enter") return kKeyEnter;
  const std::optional<char32_t> c = SingleCodePoint(key);
  // The keypad's decimal key, unless Num Lock is off and it is Delete.
  const bool keypadDecimal = code == "NumpadDecimal" && (key.empty() || c);
  // Named keys (Tab, ArrowLeft, Shift, ...) type nothing.
  if (!c && !keypadDecimal) return std::nullopt;
  if (control && c && IsLatinLetter(*c)) {
    return static_cast<unsigned char>((*c | 0x20) - U'a' + 1);
  }
  const int byte = keypadDecimal ? Cp1251Byte(DecimalSeparator()) : CharacterKey(*c);
  return byte < 0 ? kRefused : static_cast<unsigned char>(byte);
}

TKeyOutcome PageKeyPress(TPageInput input, unsigned char key, std::string_view text) {
  switch (input) {
    case TPageInput::piNumericEdit:
      return MoshKeyPress(NumericKeyFilter(key, text));
    case TPageInput::piNumberCombo:
      return VoltageKeyPress(key, text);
    case TPageInput::piChoice:
      return MoshKeyPress(key);
    case TPageInput::piEditorCell:
      return {NumericKeyFilter(key, text), false};
    default:
      break;
  }
  const int column = static_cast<int>(input) - static_cast<int>(TPageInput::piTableCell);
  if (column >= 0 && column < kTableColumnCount) {
    return {TableCellKey(static_cast<TTableColumn>(column), key, text), false};
  }
  return {kRefused, false};
}

TTypedText PageTypedText(TPageInput input, TInputText text, std::string_view typed) {
  return TypeText([input](unsigned char key,
                          std::string_view current) { return PageKeyPress(input, key, current); },
                  text, typed);
}

}  // namespace vd
