#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "TempDirTest.h"
#include "platform/CodePage1251.h"
#include "platform/FileBytes.h"
#include "platform/PlatformError.h"
#include "platform/StringList.h"

namespace vd {

// Names the staging in test names and messages.
void PrintTo(TStaging staging, std::ostream* out) {
  *out << (staging == TStaging::stNamed ? "Named" : "UnnamedFirst");
}

namespace {

using namespace std::string_literals;

// Every guarantee holds for both ways of staging the new contents: the unnamed file that a
// filesystem with O_TMPFILE gets, and the named file that others get.
class SafeWriteTest : public testing::TempDirTest, public ::testing::WithParamInterface<TStaging> {
 protected:
  void Save(const TStringList& list, const std::string& name) const {
    ReplaceFileBytes(name, EncodeCp1251(list.GetTextStr()), GetParam());
  }

  static TStringList Precision(const char* digit) {
    TStringList list;
    list.Add(digit);
    return list;
  }

  // Saving must fail with the create error and leave every file in the directory as it was.
  void ExpectRefused(const std::string& name, const TStringList& list = Precision("4")) {
    const std::set<std::string> before = Entries();
    try {
      Save(list, name);
      ADD_FAILURE() << "no error";
    } catch (const EPlatformError& error) {
      EXPECT_EQ(error.Kind(), TErrorKind::ekFileCreate);
      EXPECT_EQ(error.Message(), "Cannot create file " + name);
    }
    EXPECT_EQ(Entries(), before);
  }
};

TEST_P(SafeWriteTest, ReplacesTheWholeFileAndLeavesNothingBeside) {
  WriteBytes("apple.kdt", "123456789\r\nold tail\r\n");
  ::chmod("apple.kdt", 0640);
  Save(Precision("4"), "apple.kdt");
  EXPECT_EQ(ReadBytes("apple.kdt"), "4\r\n");
  EXPECT_EQ(Mode("apple.kdt"), 0640u);
  EXPECT_EQ(Entries(), std::set<std::string>{"apple.kdt"});
}

TEST_P(SafeWriteTest, ReadOnlyFileIsRefusedAndKept) {
  WriteBytes("apple.kdt", "7\r\n");
  ::chmod("apple.kdt", 0444);
  ExpectRefused("apple.kdt");
  EXPECT_EQ(ReadBytes("apple.kdt"), "7\r\n");
  EXPECT_EQ(Mode("apple.kdt"), 0444u);
}

TEST_P(SafeWriteTest, UnwritableLocationsAreRefused) {
  std::filesystem::create_directory("folder.kdt");
  WriteBytes("plain", "keep");
  for (const char* name : {"missing/apple.kdt", "plain/apple.kdt", "folder.kdt", ""}) {
    SCOPED_TRACE(name);
    ExpectRefused(name);
  }
  EXPECT_EQ(ReadBytes("plain"), "keep");
}

TEST_P(SafeWriteTest, DirectoryWithoutWritePermissionIsRefused) {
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
TEST_P(SafeWriteTest, FolderThatCannotBeListedStillTakesTheFile) {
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
TEST_P(SafeWriteTest, FailedWriteKeepsTheOldFile) {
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

TEST_P(SafeWriteTest, LinkedFileIsUpdatedThroughTheLink) {
  std::filesystem::create_directory("real");
  WriteBytes("real/apple.kdt", "7\r\n");
  std::filesystem::create_symlink("real/apple.kdt", "apple.kdt");
  Save(Precision("2"), "apple.kdt");
  EXPECT_TRUE(std::filesystem::is_symlink("apple.kdt"));
  EXPECT_EQ(ReadBytes("real/apple.kdt"), "2\r\n");
  EXPECT_EQ(Entries(), (std::set<std::string>{"apple.kdt", "real", "real/apple.kdt"}));
}

TEST_P(SafeWriteTest, NewFileGetsTheModeOfAPlainCreate) {
  const mode_t savedMask = ::umask(027);
  Save(Precision("4"), "apple.kdt");
  ::umask(savedMask);
  EXPECT_EQ(Mode("apple.kdt"), 0640u);
  EXPECT_EQ(ReadBytes("apple.kdt"), "4\r\n");
}

// What a writer that was killed or crashed left beside the file goes with the next save of that
// file; everything else stays: the work of a running writer, other files' leftovers, names that
// only look alike, and what is no plain file of ours.
TEST_P(SafeWriteTest, NextSaveRemovesTheLeftoversOfWritersThatAreGone) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  const std::string dead = std::to_string(gone);
  const std::string running = std::to_string(::getpid());

  WriteBytes("apple.kdt", "7\r\n");
  std::set<std::string> kept = {"apple.kdt"};
  for (const std::string& name : {".apple.kdt." + running + ".0.tmp",
                                  ".other.kdt." + dead + ".0.tmp", ".apple.kdt." + dead + ".x.tmp",
                                  ".apple.kdt." + dead + ".0", "apple.kdt." + dead + ".0.tmp"}) {
    WriteBytes(name, "kept");
    kept.insert(name);
  }
  std::filesystem::create_directory(".apple.kdt." + dead + ".1.tmp");
  std::filesystem::create_symlink("apple.kdt", ".apple.kdt." + dead + ".2.tmp");
  kept.insert({".apple.kdt." + dead + ".1.tmp", ".apple.kdt." + dead + ".2.tmp"});
  if (::geteuid() == 0) {
    const std::string others = ".apple.kdt." + dead + ".3.tmp";
    WriteBytes(others, "another user's");
    ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);
    kept.insert(others);
  }
  WriteBytes(".apple.kdt." + dead + ".0.tmp", "4\r");
  WriteBytes(".apple.kdt." + dead + ".17.tmp", "");

  Save(Precision("5"), "apple.kdt");
  EXPECT_EQ(Entries(), kept);
  EXPECT_EQ(ReadBytes("apple.kdt"), "5\r\n");
}

INSTANTIATE_TEST_SUITE_P(Staging, SafeWriteTest,
                         ::testing::Values(TStaging::stUnnamedFirst, TStaging::stNamed),
                         [](const ::testing::TestParamInfo<TStaging>& info) {
                           return ::testing::PrintToString(info.param);
                         });

}  // namespace
}  // namespace vd
