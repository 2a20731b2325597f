/*
 * Checks LoadPrecision, which reads the precision file into a list it creates and gives back the
 * first character as text. The cases cover odd file contents, a missing file, and a digit saved
 * through TStringList and loaded again.
 */
#include "settings/PrecisionLoad.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TempDirTest.h"
#include "platform/number/PlatformError.h"
#include "settings/SettingsFiles.h"

namespace vd {
namespace {

using namespace std::string_literals;

using PrecisionLoadTest = testing::TempDirTest;

struct PrecisionCase {
  const char* name;
  std::string bytes;
  std::string text;
  std::vector<std::string> kept;  // the list holds no more than the first line's first character
};

TEST_F(PrecisionLoadTest, TextIsTheFirstCharacterOfTheJoinedLines) {
  // With a leading CR LF the first line is empty, yet the text is CR, because it is taken from the
  // lines joined with their breaks. The NUL rows need the s suffix to keep the bytes after the
  // NUL, and the literal is split so that the 5 is not read as part of the octal escape.
  const PrecisionCase cases[] = {
      {"written by the program", "4\r\n", "4", {"4"}},
      {"two digits", "35\r\n", "3", {"3"}},
      {"no break", "3", "3", {"3"}},
      {"empty file", "", "", {}},
      {"leading CR LF", "\r\n7\r\n", "\r", {""}},
      {"NUL ends the text",
       "2\0"s
       "5",
       "2",
       {"2"}},
      {"NUL first",
       "\0"s
       "5",
       "",
       {}},
      {"no digit", "x\r\n", "x", {"x"}},
      {"Cyrillic letter is one character", "\xC6\r\n", "Ж", {"Ж"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(kPrecisionFile, c.bytes);
    std::unique_ptr<TStringList> list;
    // A value no row expects, so a load that leaves the text alone fails, even for the empty file.
    std::string text = "stale";
    LoadPrecision(list, text);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> kept;
    for (int i = 0; i < list->Count(); ++i) kept.push_back(list->Get(i));
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(text, c.text);
  }
}

TEST_F(PrecisionLoadTest, MissingFileRaisesAndLeavesAnEmptyList) {
  std::unique_ptr<TStringList> list;
  std::string text;
  try {
    LoadPrecision(list, text);
    ADD_FAILURE() << "no error";
  } catch (const EPlatformError& error) {
    EXPECT_EQ(error.Kind(), TErrorKind::ekFileOpen);
    EXPECT_EQ(error.Message(), "Cannot open file apple.kdt");
  }
  // The list must be created before the file is opened, so a caller that catches the error still
  // has a usable empty list.
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(text, "");
}

TEST_F(PrecisionLoadTest, StoredDigitIsThreeBytesAndLoadsBack) {
  // The older, longer content shows that saving replaces the whole file: any bytes left behind the
  // new line would break the comparison.
  WriteBytes(kPrecisionFile, "35\r\nmore\r\n");
  TStringList stored;
  stored.Add("6");
  stored.SaveToFile(kPrecisionFile);
  EXPECT_EQ(ReadBytes(kPrecisionFile), "6\r\n");
  std::unique_ptr<TStringList> list;
  std::string text;
  LoadPrecision(list, text);
  EXPECT_EQ(text, "6");
}

}  // namespace
}  // namespace vd
