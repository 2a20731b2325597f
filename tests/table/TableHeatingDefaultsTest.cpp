// The table's defaults as both views' boxes take them and sections.kdt keeps them: what a box
// refuses, and files of every shape read back (older ones, the page's, damaged lines).

#include "table/editing/TableHeatingDefaults.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TempDirTest.h"
#include "settings/SectionTableFile.h"
#include "table/editing/TableSession.h"

namespace vd {
namespace {

struct TAmbientCase {
  const char* Name;
  const char* Typed;
  bool Taken;
  std::optional<int> DegreesC;
};

// The norm's table runs from −5 to +50 in whole degrees; empty is its reference.
constexpr TAmbientCase kAmbientCases[] = {
    {"empty: the reference", "", true, std::nullopt},
    {"blanks alone: the reference", " \t", true, std::nullopt},
    {"the coldest", "-5", true, -5},
    {"the warmest, blanks around", " 50 ", true, 50},
    {"zero", "0", true, 0},
    {"between the table's columns", "33", true, 33},
    {"below the table", "-6", false, std::nullopt},
    {"above the table", "51", false, std::nullopt},
    {"a fraction", "25,5", false, std::nullopt},
    {"a plus sign", "+25", false, std::nullopt},
    {"two minus signs", "--5", false, std::nullopt},
    {"a minus alone", "-", false, std::nullopt},
    {"a word", "тепло", false, std::nullopt},
};

TEST(DefaultAmbientTest, TakesWholeDegreesOfTheNormsTableOrNothing) {
  for (const TAmbientCase& c : kAmbientCases) {
    const TDefaultAmbient read = ReadDefaultAmbient(c.Typed);
    EXPECT_EQ(read.Taken, c.Taken) << c.Name;
    EXPECT_EQ(read.DegreesC, c.DegreesC) << c.Name;
  }
}

TEST(DefaultLayingTest, ItemsAreNoLayingThenEveryLayingBothWays) {
  const std::vector<std::string_view> items = DefaultLayingItems();
  ASSERT_EQ(items.size(), 14U);
  EXPECT_EQ(items[0], "не проверять");
  EXPECT_EQ(items[3], "3 провода в трубе");
  for (int item = 0; item < static_cast<int>(items.size()); ++item) {
    EXPECT_EQ(DefaultLayingItem(DefaultLayingOfItem(item)), item);
    EXPECT_EQ(DefaultLayingText(DefaultLayingOfItem(item)), item == 0 ? "" : items[item]);
  }
  EXPECT_EQ(DefaultLayingOfItem(14), std::nullopt);
  EXPECT_EQ(DefaultLayingOfItem(-1), std::nullopt);
}

// The session of a table reads its defaults from sections.kdt's lines and gives them back.
TTableSession SessionOf(std::string_view bytes) {
  return TTableSession(ReadSectionTableSettings(bytes), "2");
}

using TableHeatingDefaultsFileTest = testing::TempDirTest;

TEST_F(TableHeatingDefaultsFileTest, DefaultsComeBackFromTheFile) {
  TTableSession session = SessionOf("");
  EXPECT_EQ(session.DefaultLaying(), std::nullopt);
  EXPECT_EQ(session.DefaultAmbientText(), "");
  EXPECT_TRUE(session.SetDefaultLaying(TLaying::lyThreeCoreCableInGround));
  EXPECT_EQ(session.SetDefaultAmbient("-5"), TTableSession::TLimitChange::lcTaken);
  EXPECT_EQ(session.SetDefaultAmbient("-05"), TTableSession::TLimitChange::lcSame);
  EXPECT_EQ(session.SetDefaultAmbient("51"), TTableSession::TLimitChange::lcRefused);
  // The limit and the precision change nothing else.
  EXPECT_EQ(session.SetLimit("3"), TTableSession::TLimitChange::lcTaken);
  session.SetPrecision("3");
  EXPECT_EQ(session.Document().Settings().DefaultLaying, TLaying::lyThreeCoreCableInGround);
  EXPECT_EQ(session.Document().Settings().DefaultAmbientC, -5);

  // The desktop's file, with its layout between.
  SaveSectionTableSettings(session.SettingsToKeep(), {"900x500", "10,20"});
  EXPECT_EQ(ReadBytes("sections.kdt"),
            "3\r\n\r\n900x500\r\n10,20\r\nкабель трехжильный в земле\r\n-5\r\n");
  const TTableSession read(LoadSectionTableSettings(), "2");
  EXPECT_EQ(read.DefaultLaying(), TLaying::lyThreeCoreCableInGround);
  EXPECT_EQ(read.DefaultAmbientText(), "-5");

  // The page's keeps no layout: its lines stay empty before the defaults.
  session.SetDefaultLaying(std::nullopt);
  const std::string page = SectionTableSettingsBytes(session.SettingsToKeep());
  EXPECT_EQ(page, "3\r\n\r\n\r\n\r\n\r\n-5\r\n");
  EXPECT_EQ(SessionOf(page).DefaultLaying(), std::nullopt);
  EXPECT_EQ(SessionOf(page).DefaultAmbientText(), "-5");

  // Without defaults the file is the same bytes as before they were kept.
  EXPECT_EQ(session.SetDefaultAmbient(""), TTableSession::TLimitChange::lcTaken);
  EXPECT_EQ(SectionTableSettingsBytes(session.SettingsToKeep()), "3\r\n\r\n");
  SaveSectionTableSettings(session.SettingsToKeep(), {"900x500", ""});
  EXPECT_EQ(ReadBytes("sections.kdt"), "3\r\n\r\n900x500\r\n\r\n");
}

struct TFileCase {
  const char* Name;
  const char* Bytes;
  const char* Limit;
  std::optional<TLaying> Laying;
  const char* Ambient;
};

const TFileCase kFileCases[] = {
    {"an older file of two lines", "3\r\nb.csv\r\n", "3", std::nullopt, ""},
    {"an older file of four lines", "3\r\n\r\n800x600\r\n1,2\r\n", "3", std::nullopt, ""},
    {"the English word, another case", "5\n\n\n\n1-Core Cable In Air\n", "5",
     TLaying::lyOneCoreCableInAir, ""},
    {"damaged defaults read as empty", "3\r\n\r\n\r\n\r\nпод полом\r\n99\r\n", "3", std::nullopt,
     ""},
    {"a damaged limit leaves the defaults", "x\r\n\r\n\r\n\r\nоткрыто\r\n30\r\n", "5",
     TLaying::lyOpen, "30"},
};

TEST(TableHeatingDefaultsTest, ReadsFilesOfEveryShape) {
  for (const TFileCase& c : kFileCases) {
    const TTableSession read = SessionOf(c.Bytes);
    EXPECT_EQ(read.LimitText(), c.Limit) << c.Name;
    EXPECT_EQ(read.DefaultLaying(), c.Laying) << c.Name;
    EXPECT_EQ(read.DefaultAmbientText(), c.Ambient) << c.Name;
  }
}

}  // namespace
}  // namespace vd
