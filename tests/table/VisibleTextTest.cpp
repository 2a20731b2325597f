#include <gtest/gtest.h>

#include <string>

#include "table/output/VisibleText.h"

namespace vd {
namespace {

// Every control a terminal acts on comes out as plain characters; other text, Cyrillic and
// bytes that are no UTF-8 included, comes out as it went in.
TEST(VisibleText, EscapesEveryControlCharacterAndKeepsTheRest) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"Щит 1 → ЩР", "Щит 1 → ЩР"},
      {"a\r\nb\tc", "a\\r\\nb\\tc"},
      {"\x1b[31mred\x1b]0;title\a", "\\e[31mred\\e]0;title\\x07"},
      {std::string("nul\0", 4) + "\x7f", "nul\\x00\\x7f"},
      {"csi\xc2\x9b"
       "2J next\xc2\x85line",
       "csi\\u009b2J next\\u0085line"},
      {"\xc2\xa0no-break \xe9", "\xc2\xa0no-break \xe9"},
  };
  for (const Case& c : cases) EXPECT_EQ(VisibleText(c.text), c.shown);
}

}  // namespace
}  // namespace vd
