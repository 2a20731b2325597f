/*
 * Pins the texts and kinds of the platform errors, and the rule that adds a full stop when a
 * message is displayed. Messages are compared exactly, quotes and file names included. The display
 * step takes the finished message and looks at its last character, so the stored message itself
 * carries no added stop.
 */
#include "platform/number/PlatformError.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

TEST(PlatformError, MessagesAreExact) {
  EXPECT_STREQ(FloatConvertError("1.5").what(), "'1.5' is not a valid floating point value");
  EXPECT_STREQ(IntConvertError("a").what(), "'a' is not a valid integer value");
  EXPECT_STREQ(ZeroDivideError().what(), "Floating point division by zero");
  EXPECT_STREQ(InvalidOpError().what(), "Invalid floating point operation");
  EXPECT_STREQ(OverflowError().what(), "Floating point overflow");
  EXPECT_STREQ(ListIndexError(4).what(), "List index out of bounds (4)");
  EXPECT_STREQ(FileOpenError("apple.kdt").what(), "Cannot open file apple.kdt");
  EXPECT_STREQ(FileCreateError("saveper.kdt").what(), "Cannot create file saveper.kdt");
  EXPECT_EQ(FileOpenError("x").Kind(), TErrorKind::ekFileOpen);
}

// The rule goes by byte order around '.', 0x2E: '/' is 0x2F and gets a stop, while '-' (0x2D), ')'
// (0x29) and '.' itself do not. Bytes above 0x80 must compare as unsigned, or a Cyrillic ending
// would sort below the stop.
TEST(PlatformError, DisplayTextAddsFullStopAfterCharactersSortingAfterIt) {
  struct Case {
    const char* message;
    const char* shown;
  } const cases[] = {
      {"Cannot open file apple.kdt", "Cannot open file apple.kdt."},
      {"List index out of bounds (4)", "List index out of bounds (4)"},
      {"'a' is not a valid integer value", "'a' is not a valid integer value."},
      {"ends with a stop.", "ends with a stop."},
      {"ends with a slash/", "ends with a slash/."},
      {"ends with a dash-", "ends with a dash-"},
      {"Введите", "Введите."},  // a Cyrillic letter is a byte above 0x80
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorDisplayText(c.message), c.shown) << c.message;
}

}  // namespace
}  // namespace vd
