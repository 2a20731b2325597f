#include "table/WordKey.h"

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

}  // namespace vd
