#include "settings/HeatingFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempDirTest.h"

namespace vd {
namespace {

using HeatingFileTest = testing::TempDirTest;

// Four lines in the settings files' code page, every one kept even when empty, in a file of its
// own.
TEST_F(HeatingFileTest, KeepsFourLinesInAFileOfItsOwn) {
  EXPECT_EQ(LoadHeatingTexts(), std::nullopt);
  SaveHeatingTexts({});
  EXPECT_EQ(ReadBytes("heating.kdt"), "\r\n\r\n\r\n\r\n");
  EXPECT_EQ(LoadHeatingTexts(), THeatingTexts{});
  const THeatingTexts texts{"открыто", "-5", "0,8", "25"};
  SaveHeatingTexts(texts);
  EXPECT_EQ(ReadBytes("heating.kdt"), "\xEE\xF2\xEA\xF0\xFB\xF2\xEE\r\n-5\r\n0,8\r\n25\r\n");
  EXPECT_EQ(LoadHeatingTexts(), texts);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(".")) ++files;
  EXPECT_EQ(files, 1);
}

// A short file or a longer line is damaged: cut, a line would read as another value. The
// length counts characters, not the bytes of their UTF-8.
TEST_F(HeatingFileTest, AShortFileOrALongerLineIsNoTexts) {
  WriteBytes("heating.kdt", "\r\n\r\n\r\n");
  EXPECT_EQ(LoadHeatingTexts(), std::nullopt);
  const std::string longest(kHeatingLineChars, '\xEE');  // "о" in the code page
  WriteBytes("heating.kdt", longest + "\r\n\r\n\r\n\r\n");
  ASSERT_TRUE(LoadHeatingTexts().has_value());
  WriteBytes("heating.kdt", longest + "\xEE\r\n\r\n\r\n\r\n");
  EXPECT_EQ(LoadHeatingTexts(), std::nullopt);
}

}  // namespace
}  // namespace vd
