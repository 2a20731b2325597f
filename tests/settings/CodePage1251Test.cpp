/*
 * Checks that code page 1251 text converts to UTF-8 and back without loss, that listed bytes map
 * to the expected characters, and that characters without a byte are replaced one for one.
 */
#include "platform/CodePage1251.h"

#include <gtest/gtest.h>

#include <string>

namespace vd {
namespace {

TEST(CodePage1251Test, EveryByteSurvivesDecodeAndEncode) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(EncodeCp1251(DecodeCp1251(all)), all);
}

struct KnownCharacter {
  unsigned char byte;
  const char* utf8;
};

TEST(CodePage1251Test, KnownCharactersBothWays) {
  // 0x98 pairs with the control character U+0098, which keeps the round trip over all 256 bytes
  // complete.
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
  // In the last row the two Cyrillic letters become D3 and E4, and only the character outside the
  // code page turns into a question mark.
  const char* const cases[][2] = {
      {"½", "?"}, {"é", "?"}, {"日本", "??"}, {"a😀b", "a?b"}, {"Уд=日", "\xD3\xE4=?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    EXPECT_EQ(EncodeCp1251(c[0]), c[1]);
  }
}

}  // namespace
}  // namespace vd
