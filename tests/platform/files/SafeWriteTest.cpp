#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "SafeWriteFixture.h"
#include "TestProcesses.h"
#include "platform/files/StringList.h"

namespace vd {
namespace {

using testing::SafeWriteTest;

TEST_P(SafeWriteTest, ReplacesTheWholeFileAndLeavesNothingBeside) {
  WriteBytes("apple.kdt", "123456789\r\nold tail\r\n");
  Save(Precision("4"), "apple.kdt");
  EXPECT_EQ(ReadBytes("apple.kdt"), "4\r\n");
  EXPECT_EQ(Entries(), std::set<std::string>{"apple.kdt"});
}

// No write bits on POSIX systems, the read-only attribute on Windows.
TEST_P(SafeWriteTest, ReadOnlyFileIsRefusedAndKept) {
  using std::filesystem::perms;
  WriteBytes("apple.kdt", "7\r\n");
  std::filesystem::permissions("apple.kdt",
                               perms::owner_read | perms::group_read | perms::others_read);
  ExpectRefused("apple.kdt");
  EXPECT_EQ(ReadBytes("apple.kdt"), "7\r\n");
  EXPECT_EQ(Mode("apple.kdt"), 0444u);
  // Windows deletes no read-only file.
  std::filesystem::permissions("apple.kdt", perms::owner_write, std::filesystem::perm_options::add);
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

// Names are UTF-8 on every system: the file bears the name the user sees, for reads, for a first
// save and for a replace.
TEST_P(SafeWriteTest, NonLatinNameIsTheFilesName) {
  const std::string name = "Сеть 380 В.kdt";
  Save(Precision("3"), name);
  Save(Precision("4"), name);
  EXPECT_EQ(Entries(), std::set<std::string>{name});
  TStringList list;
  list.LoadFromFile(name);
  EXPECT_EQ(list.GetTextStr(), "4\r\n");
}

// What a writer that was killed or crashed left beside the file goes with the next save of that
// file; everything else stays: the work of a running writer, other files' leftovers, names that
// only look alike, and folders.
TEST_P(SafeWriteTest, NextSaveRemovesTheLeftoversOfWritersThatAreGone) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "a WebAssembly program under node starts no processes";
#endif
  const testing::TExitedProcess gone;
  const std::string dead = gone.Id();
  const std::string running = testing::OwnProcessId();

  WriteBytes("apple.kdt", "7\r\n");
  std::set<std::string> kept = {"apple.kdt"};
  for (const std::string& name : {".apple.kdt." + running + ".0.tmp",
                                  ".other.kdt." + dead + ".0.tmp", ".apple.kdt." + dead + ".x.tmp",
                                  ".apple.kdt." + dead + ".0", "apple.kdt." + dead + ".0.tmp"}) {
    WriteBytes(name, "kept");
    kept.insert(name);
  }
  std::filesystem::create_directory(".apple.kdt." + dead + ".1.tmp");
  kept.insert(".apple.kdt." + dead + ".1.tmp");
  WriteBytes(".apple.kdt." + dead + ".0.tmp", "4\r");
  WriteBytes(".apple.kdt." + dead + ".17.tmp", "");

  Save(Precision("5"), "apple.kdt");
  EXPECT_EQ(Entries(), kept);
  EXPECT_EQ(ReadBytes("apple.kdt"), "5\r\n");
}

INSTANTIATE_TEST_SUITE_P(Staging, SafeWriteTest, ::testing::ValuesIn(testing::kBothStagings),
                         testing::StagingParamName);

}  // namespace
}  // namespace vd
