/*
 * Checks the conversion between code page 1251 bytes and UTF-8 in both directions. A round trip
 * over all byte values shows that no two bytes decode alike, a table of known pairs fixes which
 * character each listed byte stands for, and the remaining tests cover UTF-8 input that has no
 * byte in the code page or is ill-formed.
 */
#include "platform/text/CodePage1251.h"

#include <gtest/gtest.h>

#include <string>

namespace vd {
namespace {

TEST(CodePage1251Test, EveryByteSurvivesDecodeAndEncode) {
  std::string all;
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would not
  // end. The string also holds a NUL, so both conversions must go by length.
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(EncodeCp1251(DecodeCp1251(all)), all);
}

struct KnownCharacter {
  unsigned char byte;
  const char* utf8;
};

TEST(CodePage1251Test, KnownCharactersBothWays) {
  const KnownCharacter cases[] = {
      {0x41, "A"}, {0xC0, "А"}, {0xFF, "я"}, {0xC6, "Ж"},      {0xA8, "Ё"},      {0xB8, "ё"},
      {0xB9, "№"}, {0x88, "€"}, {0x96, "–"}, {0xA0, "\u00A0"}, {0x98, "\u0098"}, {0xB2, "І"},
      {0xA5, "Ґ"}, {0x80, "Ђ"}, {0x9F, "џ"}, {0x0D, "\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.byte));
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(DecodeCp1251(byte), c.utf8);
    EXPECT_EQ(EncodeCp1251(c.utf8), byte);
  }
}

TEST(CodePage1251Test, CharacterOutsideTheCodePageBecomesOneQuestionMark) {
  // The count goes by character, not by UTF-8 byte: the emoji takes four bytes and gives one
  // question mark, the two Japanese characters take six and give two.
  const char* const cases[][2] = {
      {"½", "?"}, {"é", "?"}, {"日本", "??"}, {"a😀b", "a?b"}, {"Уд=日", "\xD3\xE4=?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    EXPECT_EQ(EncodeCp1251(c[0]), c[1]);
  }
}

// An ill-formed sequence must never come out as the byte it would smuggle in (a NUL or a line
// break from an overlong form) nor as a code page character of its own bytes.
TEST(CodePage1251Test, IllFormedUtf8BecomesQuestionMarks) {
  // A complete but forbidden sequence gives one question mark, so E0 80 80 is replaced as a whole.
  // In the cut sequence E2 announces three bytes but only 84 follows, and each of the two gives
  // its own mark, with the x kept. E0 90 90 would decode to U+0410, a letter the code page has, so
  // the length check must come before the lookup.
  const char* const cases[][3] = {
      {"overlong NUL, three bytes", "\xE0\x80\x80x", "?x"},
      {"overlong NUL, two bytes", "\xC0\x80x", "?x"},
      {"overlong line feed, four bytes", "\xF0\x80\x80\x8Ax", "?x"},
      {"overlong Cyrillic letter", "\xE0\x90\x90", "?"},
      {"high surrogate", "\xED\xA0\x80", "?"},
      {"low surrogate", "\xED\xBF\xBF", "?"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "?"},
      {"beyond U+10FFFF, F7 lead", "\xF7\xBF\xBF\xBF", "?"},
      {"stray continuation byte that looks like NBSP", "a\xA0z", "a?z"},
      {"cut sequence", "\xE2\x84x", "??x"},
      {"lead byte F8", "\xF8x", "?x"},
      {"last before the surrogates", "\xED\x9F\xBF", "?"},
      {"shortest forms still map", "\xC2\x98\xE2\x84\x96\xD0\x96", "\x98\xB9\xC6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    EXPECT_EQ(EncodeCp1251(c[1]), c[2]);
  }
}

}  // namespace
}  // namespace vd
