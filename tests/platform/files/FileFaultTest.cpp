/*
 * Runs reads, a query for absence and replacing writes against names that mostly must fail, and
 * compares the fault and message each thrown EFileError carries. The fixture lays out the same
 * folder, writable file and read-only file before each test. Every test walks a table of relative
 * names, so a new case is one more row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDirTest.h"
#include "platform/files/FileBytes.h"
#include "platform/files/FileError.h"

namespace vd {
namespace {

// A file that cannot be read or written says why, in terms both systems share, and keeps the
// fixed message of the settings files.
class FileFaultTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    std::filesystem::create_directory("folder");
    WriteBytes("plain", "keep");
    WriteBytes("locked", "keep");
    // Without a perm_options argument the call replaces the mode, leaving 0444. It follows
    // WriteBytes because the content has to go in while the file is still writable.
    std::filesystem::permissions("locked", std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
  }

  // Adding the owner's write bit turns 0444 into 0644, before the base class has its turn.
  void TearDown() override {
    // Windows deletes no read-only file.
    std::filesystem::permissions("locked", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    TempDirTest::TearDown();
  }
};

struct TFaultCase {
  const char* name;
  TFileFault fault;
};

TEST_F(FileFaultTest, ReadNamesTheFault) {
  // "plain/x.csv" treats a regular file as a folder, yet counts as missing just like an absent
  // folder.
  for (const TFaultCase& c : {TFaultCase{"missing.csv", TFileFault::ffMissing},
                              TFaultCase{"missing/x.csv", TFileFault::ffMissing},
                              TFaultCase{"plain/x.csv", TFileFault::ffMissing},
                              TFaultCase{"folder", TFileFault::ffDirectory}}) {
    SCOPED_TRACE(c.name);
    try {
      ReadFileChunks(
          c.name, [](std::string_view) { return true; }, TReadable::rdStream);
      // Reached only when nothing was thrown; being non-fatal, it lets the remaining names run.
      ADD_FAILURE() << "no error";
    } catch (const EFileError& error) {
      EXPECT_EQ(error.Problem().Fault, c.fault);
      EXPECT_EQ(error.Message(), std::string("Cannot open file ") + c.name);
    }
  }
}

// Missing exactly where a read would say ffMissing: the caller that asks first loses no other
// fault to it.
TEST_F(FileFaultTest, MissingWhereTheReadWouldSayMissing) {
  struct TMissingCase {
    const char* name;
    bool missing;
  };
  // "folder" is not missing, although reading it fails with ffDirectory.
  for (const TMissingCase& c :
       {TMissingCase{"missing.csv", true}, TMissingCase{"missing/x.csv", true},
        TMissingCase{"plain/x.csv", true}, TMissingCase{"plain", false},
        TMissingCase{"folder", false}, TMissingCase{"locked", false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FileMissing(c.name), c.missing);
  }
}

TEST_F(FileFaultTest, WriteNamesTheFault) {
  // On POSIX a rename over "locked" needs write permission only on its folder, so this refusal
  // must come from the file's own mode.
  for (const TFaultCase& c : {TFaultCase{"missing/x.csv", TFileFault::ffMissing},
                              TFaultCase{"plain/x.csv", TFileFault::ffMissing},
                              TFaultCase{"folder", TFileFault::ffDirectory},
                              TFaultCase{"locked", TFileFault::ffReadOnlyFile}}) {
    SCOPED_TRACE(c.name);
    try {
      ReplaceFileBytes(c.name, "new");
      ADD_FAILURE() << "no error";
    } catch (const EFileError& error) {
      EXPECT_EQ(error.Problem().Fault, c.fault);
      EXPECT_EQ(error.Message(), std::string("Cannot create file ") + c.name);
    }
  }
  // The error alone would not reveal a target changed before the throw.
  EXPECT_EQ(ReadBytes("locked"), "keep");
}

}  // namespace
}  // namespace vd
