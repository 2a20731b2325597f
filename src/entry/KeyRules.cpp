#include "entry/KeyRules.h"

#include "platform/text/CodePage1251.h"
#include "platform/text/Utf8.h"

namespace vd {

namespace {

constexpr unsigned char kKeyMinus = '-';

bool IsDigit(unsigned char key) { return key >= '0' && key <= '9'; }

bool HoldsSeparator(std::string_view text, TNumberFormat format) {
  return text.find(ToUtf8(format.Separator)) != std::string_view::npos;
}

// The separator passes only while the text has none; 0 never counts as the separator, so a
// separator outside the code page cannot open a door for the null key.
bool SeparatorPasses(unsigned char key, std::string_view text, TNumberFormat format) {
  const unsigned char separator = SeparatorKey(format);
  return separator != 0 && key == separator && !HoldsSeparator(text, format);
}

}  // namespace

unsigned char SeparatorKey(TNumberFormat format) {
  const int byte = Cp1251Byte(format.Separator);
  return byte < 0 ? 0 : static_cast<unsigned char>(byte);
}

unsigned char NumericKeyFilter(unsigned char key, std::string_view text, TNumberFormat format) {
  if (key == kKeyBackspace || key == kKeyEnter || IsDigit(key)) return key;
  if (key == kKeyMinus) return text.empty() ? key : 0;
  return SeparatorPasses(key, text, format) ? key : 0;
}

unsigned char ComboNumberKeyFilter(unsigned char key, std::string_view text, TNumberFormat format) {
  if (key == kKeyBackspace || key == kKeyEnter || IsDigit(key)) return key;
  if (key == kKeyMinus) return 0;
  return SeparatorPasses(key, text, format) ? key : 0;
}

TKeyOutcome MoshKeyPress(unsigned char key) {
  if (key == kKeyMinus) return {0, false};
  return {key, key == kKeyEnter};
}

TKeyOutcome VoltageKeyPress(unsigned char key, std::string_view text, TNumberFormat format) {
  return {ComboNumberKeyFilter(key, text, format), key == kKeyEnter};
}

}  // namespace vd
