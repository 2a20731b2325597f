#include "entry/KeyRules.h"

#include "platform/number/DecimalSeparator.h"
#include "platform/text/CodePage1251.h"
#include "platform/text/Utf8.h"

namespace vd {

namespace {

constexpr unsigned char kKeyMinus = '-';

bool IsDigit(unsigned char key) { return key >= '0' && key <= '9'; }

bool HoldsSeparator(std::string_view text) {
  return text.find(ToUtf8(DecimalSeparator())) != std::string_view::npos;
}

// The separator passes only while the text has none; 0 never counts as the separator, so a
// separator outside the code page cannot open a door for the null key.
bool SeparatorPasses(unsigned char key, std::string_view text) {
  const unsigned char separator = SeparatorKey();
  return separator != 0 && key == separator && !HoldsSeparator(text);
}

}  // namespace

unsigned char SeparatorKey() {
  const int byte = Cp1251Byte(DecimalSeparator());
  return byte < 0 ? 0 : static_cast<unsigned char>(byte);
}

unsigned char NumericKeyFilter(unsigned char key, std::string_view text) {
  if (key == kKeyBackspace || key == kKeyEnter || IsDigit(key)) return key;
  if (key == kKeyMinus) return text.empty() ? key : 0;
  return SeparatorPasses(key, text) ? key : 0;
}

unsigned char ComboNumberKeyFilter(unsigned char key, std::string_view text) {
  if (key == kKeyBackspace || key == kKeyEnter || IsDigit(key)) return key;
  if (key == kKeyMinus) return 0;
  return SeparatorPasses(key, text) ? key : 0;
}

TKeyOutcome MoshKeyPress(unsigned char key) {
  if (key == kKeyMinus) return {0, false};
  return {key, key == kKeyEnter};
}

TKeyOutcome VoltageKeyPress(unsigned char key, std::string_view text) {
  return {ComboNumberKeyFilter(key, text), key == kKeyEnter};
}

}  // namespace vd
