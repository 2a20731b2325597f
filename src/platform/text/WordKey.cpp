#include "platform/text/WordKey.h"

#include "platform/text/Utf8.h"

namespace vd {

namespace {

char32_t LowerCase(char32_t c) noexcept {
  if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
  if (c >= U'А' && c <= U'Я') return c + (U'а' - U'А');
  if (c == U'Ё') return U'ё';
  return c;
}

char32_t LatinLookalike(char32_t c) noexcept {
  switch (c) {
    case U'а':
      return U'a';
    case U'в':
      return U'b';
    case U'е':
      return U'e';
    case U'ё':
      return U'e';
    case U'к':
      return U'k';
    case U'м':
      return U'm';
    case U'н':
      return U'h';
    case U'о':
      return U'o';
    case U'р':
      return U'p';
    case U'с':
      return U'c';
    case U'т':
      return U't';
    case U'у':
      return U'y';
    case U'х':
      return U'x';
    default:
      return c;
  }
}

bool IsBlank(char c) noexcept { return c == ' ' || c == '\t'; }

// The blanks a spreadsheet or a keyboard puts between words: the space, the tab, the no-break
// and the typographic spaces.
bool IsSpace(char32_t c) noexcept {
  return c == U' ' || c == U'\t' || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
         c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

}  // namespace

std::string_view Trimmed(std::string_view text) noexcept {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string WordKey(std::string_view text) {
  text = Trimmed(text);
  std::string key;
  key.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    AppendUtf8(key, LatinLookalike(LowerCase(NextCodePoint(text, pos))));
  }
  return key;
}

std::string NameKey(std::string_view text) {
  std::string key;
  key.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = NextCodePoint(text, pos);
    if (!IsSpace(c)) AppendUtf8(key, LatinLookalike(LowerCase(c)));
  }
  return key;
}

}  // namespace vd
