#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "TempDirTest.h"
#include "platform/PlatformError.h"
#include "platform/StringList.h"

namespace vd {
namespace {

using namespace std::string_literals;

class SafeWriteTest : public testing::TempDirTest {
 protected:
  static TStringList Precision(const char* digit) {
    TStringList list;
    list.Add(digit);
    return list;
  }

  // Saving must fail with the create error and leave every file in the directory as it was.
  void ExpectRefused(const std::string& name, const TStringList& list = Precision("4")) {
    const std::set<std::string> before = Entries();
    try {
      list.SaveToFile(name);
      ADD_FAILURE() << "no error";
    } catch (const EPlatformError& error) {
      EXPECT_EQ(error.Kind(), TErrorKind::ekFileCreate);
      EXPECT_EQ(error.Message(), "Cannot create file " + name);
    }
    EXPECT_EQ(Entries(), before);
  }
};

TEST_F(SafeWriteTest, ReplacesTheWholeFileAndLeavesNothingBeside) {
  WriteBytes("apple.kdt", "123456789\r\nold tail\r\n");
  ::chmod("apple.kdt", 0640);
  Precision("4").SaveToFile("apple.kdt");
  EXPECT_EQ(ReadBytes("apple.kdt"), "4\r\n");
  EXPECT_EQ(Mode("apple.kdt"), 0640u);
  EXPECT_EQ(Entries(), std::set<std::string>{"apple.kdt"});
}

TEST_F(SafeWriteTest, ReadOnlyFileIsRefusedAndKept) {
  WriteBytes("apple.kdt", "7\r\n");
  ::chmod("apple.kdt", 0444);
  ExpectRefused("apple.kdt");
  EXPECT_EQ(ReadBytes("apple.kdt"), "7\r\n");
  EXPECT_EQ(Mode("apple.kdt"), 0444u);
}

TEST_F(SafeWriteTest, UnwritableLocationsAreRefused) {
  std::filesystem::create_directory("folder.kdt");
  WriteBytes("plain", "keep");
  for (const char* name : {"missing/apple.kdt", "plain/apple.kdt", "folder.kdt", ""}) {
    SCOPED_TRACE(name);
    ExpectRefused(name);
  }
  EXPECT_EQ(ReadBytes("plain"), "keep");
}

TEST_F(SafeWriteTest, DirectoryWithoutWritePermissionIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not bind the superuser";
  std::filesystem::create_directory("locked");
  WriteBytes("locked/apple.kdt", "7\r\n");
  ::chmod("locked", 0555);
  ExpectRefused("locked/apple.kdt");
  EXPECT_EQ(ReadBytes("locked/apple.kdt"), "7\r\n");
  ::chmod("locked", 0755);
}

// A write that stops part-way (a full disk) is simulated with a file size limit, which binds
// every user.
TEST_F(SafeWriteTest, FailedWriteKeepsTheOldFile) {
  WriteBytes("saveper.kdt", "10\r\n380\r\n100\r\n1,5\r\n0,95\r\n");
  TStringList list;
  for (int i = 0; i < 5; ++i) list.Add(std::string(100, '9'));

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  ExpectRefused("saveper.kdt", list);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(ReadBytes("saveper.kdt"), "10\r\n380\r\n100\r\n1,5\r\n0,95\r\n");
}

TEST_F(SafeWriteTest, LinkedFileIsUpdatedThroughTheLink) {
  std::filesystem::create_directory("real");
  WriteBytes("real/apple.kdt", "7\r\n");
  std::filesystem::create_symlink("real/apple.kdt", "apple.kdt");
  Precision("2").SaveToFile("apple.kdt");
  EXPECT_TRUE(std::filesystem::is_symlink("apple.kdt"));
  EXPECT_EQ(ReadBytes("real/apple.kdt"), "2\r\n");
  EXPECT_EQ(Entries(), (std::set<std::string>{"apple.kdt", "real", "real/apple.kdt"}));
}

}  // namespace
}  // namespace vd
