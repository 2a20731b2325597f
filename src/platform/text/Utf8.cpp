#include "platform/text/Utf8.h"

namespace vd {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length that a lead byte announces (2 to 4), or 0 for a byte that cannot start a sequence.
// C0, C1 and F5..F7 only start forms that the value checks refuse: taking their continuation
// bytes along keeps such a sequence one character, written back as one "?".
std::size_t AnnouncedLength(unsigned char lead) {
  if (lead >= 0xC0 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  return 0;
}

// The shortest form is the only valid one: anything else could smuggle a NUL or a line break
// past code that looks for those bytes.
bool IsShortestForm(char32_t code, std::size_t length) {
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  return code >= kSmallestOfLength[length];
}

bool IsScalarValue(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& pos) noexcept {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  const std::size_t length = AnnouncedLength(lead);
  if (length == 0 || pos + length > text.size()) {
    ++pos;
    return kReplacementCharacter;
  }
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(byte)) {
      ++pos;
      return kReplacementCharacter;
    }
    code = (code << 6) | (byte & 0x3F);
  }
  pos += length;
  return IsShortestForm(code, length) && IsScalarValue(code) ? code : kReplacementCharacter;
}

void AppendUtf8(std::string& out, char32_t code) noexcept {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string ToUtf8(char32_t code) {
  std::string out;
  AppendUtf8(out, code);
  return out;
}

std::string_view FirstCharacter(std::string_view text) noexcept {
  if (text.empty()) return {};
  std::size_t pos = 0;
  NextCodePoint(text, pos);
  return text.substr(0, pos);
}

}  // namespace vd
