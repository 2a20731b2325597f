#include "table/output/VisibleText.h"

#include <cstdio>

#include "platform/text/Utf8.h"

namespace vd {

namespace {

bool IsControl(char32_t c) noexcept { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// A C1 control is U+0080 to U+009F, two bytes in UTF-8: C2 80 to C2 9F.
bool HoldsControl(std::string_view text) noexcept {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return true;
    if (byte == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

void AppendEscape(std::string& out, char32_t c) {
  switch (c) {
    case U'\n':
      out += "\\n";
      return;
    case U'\r':
      out += "\\r";
      return;
    case U'\t':
      out += "\\t";
      return;
    case 0x1B:
      out += "\\e";
      return;
    default:
      break;
  }
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, c < 0x80 ? "\\x%02x" : "\\u%04x",
                static_cast<unsigned>(c));
  out += escaped;
}

}  // namespace

std::string VisibleText(std::string_view text) {
  if (!HoldsControl(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t c = NextCodePoint(text, pos);
    if (IsControl(c)) {
      AppendEscape(out, c);
    } else {
      out.append(text.substr(start, pos - start));
    }
  }
  return out;
}

}  // namespace vd
