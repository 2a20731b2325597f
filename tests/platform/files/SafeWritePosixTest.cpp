#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "SafeWriteFixture.h"
#include "TestProcesses.h"

namespace vd {
namespace {

// What only POSIX systems have: permission bits, the umask, a file size limit, leftovers of
// other users.
using SafeWritePosixTest = testing::SafeWriteTest;

TEST_P(SafeWritePosixTest, ReplacementKeepsThePermissionBits) {
  WriteBytes("apple.kdt", "123456789\r\nold tail\r\n");
  ::chmod("apple.kdt", 0640);
  Save(Precision("4"), "apple.kdt");
  EXPECT_EQ(ReadBytes("apple.kdt"), "4\r\n");
  EXPECT_EQ(Mode("apple.kdt"), 0640u);
}

TEST_P(SafeWritePosixTest, DirectoryWithoutWritePermissionIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not bind the superuser";
  std::filesystem::create_directory("locked");
  WriteBytes("locked/apple.kdt", "7\r\n");
  ::chmod("locked", 0555);
  ExpectRefused("locked/apple.kdt");
  EXPECT_EQ(ReadBytes("locked/apple.kdt"), "7\r\n");
  ::chmod("locked", 0755);
}

// A folder that may be written but not read (a drop box) cannot be listed for leftovers, and
// still takes the file.
TEST_P(SafeWritePosixTest, FolderThatCannotBeListedStillTakesTheFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not bind the superuser";
  std::filesystem::create_directory("drop");
  WriteBytes("drop/apple.kdt", "7\r\n");
  ::chmod("drop", 0300);
  // No throw out of here: the folder must be listable again for the clean-up.
  EXPECT_NO_THROW(Save(Precision("2"), "drop/apple.kdt"));
  ::chmod("drop", 0755);
  EXPECT_EQ(ReadBytes("drop/apple.kdt"), "2\r\n");
  EXPECT_EQ(Entries(), (std::set<std::string>{"drop", "drop/apple.kdt"}));
}

// A write that stops part-way (a full disk) is simulated with a file size limit, which binds
// every user.
TEST_P(SafeWritePosixTest, FailedWriteKeepsTheOldFile) {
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

TEST_P(SafeWritePosixTest, LinkedFileIsUpdatedThroughTheLink) {
  std::filesystem::create_directory("real");
  WriteBytes("real/apple.kdt", "7\r\n");
  std::filesystem::create_symlink("real/apple.kdt", "apple.kdt");
  Save(Precision("2"), "apple.kdt");
  EXPECT_TRUE(std::filesystem::is_symlink("apple.kdt"));
  EXPECT_EQ(ReadBytes("real/apple.kdt"), "2\r\n");
  EXPECT_EQ(Entries(), (std::set<std::string>{"apple.kdt", "real", "real/apple.kdt"}));
}

TEST_P(SafeWritePosixTest, NewFileGetsTheModeOfAPlainCreate) {
  const mode_t savedMask = ::umask(027);
  Save(Precision("4"), "apple.kdt");
  ::umask(savedMask);
  EXPECT_EQ(Mode("apple.kdt"), 0640u);
  EXPECT_EQ(ReadBytes("apple.kdt"), "4\r\n");
}

// A dead writer's name on what is no plain file of this user's is no leftover to remove.
TEST_P(SafeWritePosixTest, LinksAndOtherUsersFilesAreNoLeftovers) {
  const testing::TExitedProcess gone;
  const std::string dead = gone.Id();
  WriteBytes("apple.kdt", "7\r\n");
  std::filesystem::create_symlink("apple.kdt", ".apple.kdt." + dead + ".2.tmp");
  std::set<std::string> kept = {"apple.kdt", ".apple.kdt." + dead + ".2.tmp"};
  if (::geteuid() == 0) {
    const std::string others = ".apple.kdt." + dead + ".3.tmp";
    WriteBytes(others, "another user's");
    ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);
    kept.insert(others);
  }
  Save(Precision("5"), "apple.kdt");
  EXPECT_EQ(Entries(), kept);
  EXPECT_EQ(ReadBytes("apple.kdt"), "5\r\n");
}

INSTANTIATE_TEST_SUITE_P(Staging, SafeWritePosixTest, ::testing::ValuesIn(testing::kBothStagings),
                         testing::StagingParamName);

}  // namespace
}  // namespace vd
