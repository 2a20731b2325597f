/*
 * Converts text between Windows-1251 bytes and UTF-8, one character at a time and with no state
 * kept between calls. Decoding maps each byte to a code point and appends that as UTF-8; encoding
 * reads code points back and looks up their bytes. The two mappings are inverse for all 256 bytes,
 * but text with characters outside the code page doesn't survive encoding.
 */
#include "platform/text/CodePage1251.h"

#include <array>

#include "platform/text/Utf8.h"

namespace vd {

namespace {

// Bytes 0x80..0xBF; 0xC0..0xFF are the contiguous Cyrillic letters U+0410..U+044F. The one
// unassigned byte, 0x98, maps to U+0098 so that no byte is lost on a read-write cycle.
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
};

constexpr char32_t kFirstLetter = 0x0410;
constexpr unsigned kFirstLetterByte = 0xC0;
constexpr unsigned kLetterCount = 64;

// The first two tests keep the table index within 0..63. Byte 0x88 takes entry 8, U+20AC; 0xE0
// gives 0x0410 + 0x20 = U+0430.
char32_t CodeOfByte(unsigned char byte) noexcept {
  if (byte < 0x80) return byte;
  if (byte < kFirstLetterByte) return kUpperHalf[byte - 0x80];
  return kFirstLetter + (byte - kFirstLetterByte);
}

}  // namespace

int Cp1251Byte(char32_t code) noexcept {
  if (code < 0x80) return static_cast<int>(code);
  if (code >= kFirstLetter && code < kFirstLetter + kLetterCount) {
    return static_cast<int>(kFirstLetterByte + (code - kFirstLetter));
  }
  // The table is ordered by byte, not by code, so it is searched in full; a code found nowhere,
  // such as U+00E9, gives -1.
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == code) return static_cast<int>(0x80 + i);
  }
  return -1;
}

std::string DecodeCp1251(std::string_view bytes) {
  std::string text;
  AppendDecodedCp1251(text, bytes);
  return text;
}

// Text already in the string stays in front. The bytes must not be a view of that same string,
// which may reallocate as it grows.
void AppendDecodedCp1251(std::string& text, std::string_view bytes) {
  for (const char byte : bytes) AppendUtf8(text, CodeOfByte(static_cast<unsigned char>(byte)));
}

std::string EncodeCp1251(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // NextCodePoint moves pos forward; the loop's end depends on it.
    const int byte = Cp1251Byte(NextCodePoint(utf8, pos));
    bytes += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return bytes;
}

}  // namespace vd
