#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "SafeWriteFixture.h"
#include "platform/files/FileBytes.h"
#include "platform/number/PlatformError.h"

namespace vd {
namespace {

// What only Windows has: share modes, device names, and names that must have a UTF-16 form.
using SafeWriteWin32Test = testing::SafeWriteTest;

// Another program that holds the file open without leave to delete it (an editor, a virus
// scanner) blocks the replace: the save is refused, nothing is left beside, the old file stays.
TEST_P(SafeWriteWin32Test, FileHeldOpenByAnotherProgramIsRefusedAndKept) {
  WriteBytes("apple.kdt", "7\r\n");
  const HANDLE held = ::CreateFileW(L"apple.kdt", GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  ExpectRefused("apple.kdt");
  ::CloseHandle(held);
  EXPECT_EQ(ReadBytes("apple.kdt"), "7\r\n");
}

// NUL opens like a file and reads as empty; a settings file of that name would silently lose
// every save.
TEST_P(SafeWriteWin32Test, DeviceIsNoSettingsFile) {
  EXPECT_THROW(ReadFileChunks("NUL", [](std::string_view) { return true; }), EPlatformError);
  ExpectRefused("NUL");
}

// A name that is no UTF-8 has no UTF-16 form: no file of some other name is touched.
TEST_P(SafeWriteWin32Test, IllFormedNameIsRefused) {
  const std::string name = "\xFF\xFE.kdt";
  try {
    ReadFileChunks(name, [](std::string_view) { return true; });
    ADD_FAILURE() << "no error";
  } catch (const EPlatformError& error) {
    EXPECT_EQ(error.Message(), "Cannot open file " + name);
  }
  ExpectRefused(name);
}

INSTANTIATE_TEST_SUITE_P(Staging, SafeWriteWin32Test, ::testing::ValuesIn(testing::kBothStagings),
                         testing::StagingParamName);

}  // namespace
}  // namespace vd
