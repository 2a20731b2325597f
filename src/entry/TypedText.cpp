#include "entry/TypedText.h"

#include "platform/number/DecimalSeparator.h"
#include "platform/text/CodePage1251.h"
#include "platform/text/Utf8.h"

namespace vd {

int CharacterKey(char32_t c) { return Cp1251Byte(c == U'.' ? DecimalSeparator() : c); }

TTypedText TypeText(const TKeyRule& rule, TInputText text, std::string_view typed) {
  TTypedText result;
  std::string current =
      std::string(text.head) + std::string(text.selected) + std::string(text.tail);
  bool selectionReplaced = text.selected.empty();
  std::size_t pos = 0;
  while (pos < typed.size()) {
    const int byte = CharacterKey(NextCodePoint(typed, pos));
    if (byte <= 0) continue;
    const TKeyOutcome outcome = rule(static_cast<unsigned char>(byte), current);
    result.calculate = result.calculate || outcome.calculate;
    if (outcome.key < 0x20) continue;
    if (!selectionReplaced) {
      current.erase(text.head.size(), text.selected.size());
      selectionReplaced = true;
    }
    const std::string character = DecodeCp1251(std::string(1, static_cast<char>(outcome.key)));
    current.insert(text.head.size() + result.accepted.size(), character);
    result.accepted += character;
  }
  return result;
}

}  // namespace vd
