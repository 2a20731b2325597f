#include "settings/DropLimitFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempDirTest.h"
#include "platform/number/PlatformError.h"

namespace vd {
namespace {

using DropLimitFileTest = testing::TempDirTest;

TEST_F(DropLimitFileTest, KeepsOneLineInAFileOfItsOwn) {
  EXPECT_EQ(LoadDropLimitText(), std::nullopt);
  SaveDropLimitText("7,5");
  EXPECT_EQ(ReadBytes("droplimit.kdt"), "7,5\r\n");
  EXPECT_EQ(LoadDropLimitText(), "7,5");
  // Only its own file is written.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(".")) ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(DropLimitFileTest, ReadsTheFirstLineAndNothingWhenEmpty) {
  WriteBytes("droplimit.kdt", "3\nrest\n");
  EXPECT_EQ(LoadDropLimitText(), "3");
  WriteBytes("droplimit.kdt", "");
  EXPECT_EQ(LoadDropLimitText(), std::nullopt);
}

// A longer line is no limit: cut, it would read as another one.
TEST_F(DropLimitFileTest, ALineLongerThanTakenIsNoText) {
  const std::string longest(kDropLimitLineChars, '1');
  SaveDropLimitText(longest);
  EXPECT_EQ(LoadDropLimitText(), longest);
  SaveDropLimitText(longest + "2");
  EXPECT_EQ(LoadDropLimitText(), std::nullopt);
}

TEST_F(DropLimitFileTest, AFailedWriteLeavesTheOldFile) {
  WriteBytes("droplimit.kdt", "5\r\n");
  std::filesystem::permissions("droplimit.kdt", std::filesystem::perms::owner_read);
  try {
    SaveDropLimitText("3");
    ADD_FAILURE() << "the read-only file was replaced";
  } catch (const EPlatformError& error) {
    EXPECT_EQ(error.Message(), "Cannot create file droplimit.kdt");
  }
  EXPECT_EQ(ReadBytes("droplimit.kdt"), "5\r\n");
  // Windows removes no read-only file, so the folder could not be cleaned up.
  std::filesystem::permissions("droplimit.kdt", std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace vd
