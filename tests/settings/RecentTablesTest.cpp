#include "settings/RecentTables.h"

#include <gtest/gtest.h>

#include "TempDirTest.h"

namespace vd {
namespace {

using Names = std::vector<std::string>;

struct TListCase {
  const char* name;
  Names before;
  const char* added;
  Names after;
};

// The list's rules: newest first, no name twice, four at most.
TEST(RecentTablesTest, AnAddedNameGoesFirst) {
  const TListCase cases[] = {
      {"into an empty list", {}, "/a.csv", {"/a.csv"}},
      {"before the others", {"/a.csv", "/b.csv"}, "/c.csv", {"/c.csv", "/a.csv", "/b.csv"}},
      {"out of its place",
       {"/a.csv", "/b.csv", "/c.csv"},
       "/c.csv",
       {"/c.csv", "/a.csv", "/b.csv"}},
      {"the first again", {"/a.csv", "/b.csv"}, "/a.csv", {"/a.csv", "/b.csv"}},
      {"the fifth drops the oldest",
       {"/a.csv", "/b.csv", "/c.csv", "/d.csv"},
       "/e.csv",
       {"/e.csv", "/a.csv", "/b.csv", "/c.csv"}},
      {"names differ by case", {"/A.csv"}, "/a.csv", {"/a.csv", "/A.csv"}},
  };
  for (const TListCase& c : cases) {
    TRecentTables tables(c.before);
    tables.Add(c.added);
    EXPECT_EQ(tables.Names(), c.after) << c.name;
    EXPECT_EQ(tables.Newest(), c.after.front()) << c.name;
  }
}

TEST(RecentTablesTest, AMissingFileIsRemovedAndAnEmptyListHasNoNewest) {
  TRecentTables tables({"/a.csv", "/b.csv"});
  tables.Remove("/a.csv");
  tables.Remove("/none.csv");
  EXPECT_EQ(tables.Names(), Names{"/b.csv"});
  tables.Remove("/b.csv");
  EXPECT_EQ(tables.Newest(), std::nullopt);
}

using RecentTablesFileTest = testing::TempDirTest;

TEST_F(RecentTablesFileTest, KeepsTheNamesInAFileOfTheirOwn) {
  EXPECT_TRUE(LoadRecentTables().Names().empty());
  TRecentTables tables;
  tables.Add("/дом/старая.csv");
  tables.Add("/дом/сеть; 2.csv");
  SaveRecentTables(tables);
  EXPECT_EQ(ReadBytes(kRecentTablesFile), "/дом/сеть; 2.csv\r\n/дом/старая.csv\r\n");
  EXPECT_EQ(LoadRecentTables().Names(), tables.Names());
  EXPECT_FALSE(std::filesystem::exists("sections.kdt"));
}

// A file written by hand or cut short reads as far as it makes sense: blank lines, repeated
// names and names past the fourth are dropped, the first of each name kept.
TEST_F(RecentTablesFileTest, ReadsWhatItCanOfAnotherFile) {
  WriteBytes(kRecentTablesFile, "/a.csv\n\n/b.csv\r\n/a.csv\r/c.csv\n/d.csv\n/e.csv");
  EXPECT_EQ(LoadRecentTables().Names(), (Names{"/a.csv", "/b.csv", "/c.csv", "/d.csv"}));
  WriteBytes(kRecentTablesFile, std::string(kRecentTablesCount * 4096 + 65, 'x'));
  EXPECT_TRUE(LoadRecentTables().Names().empty());
}

}  // namespace
}  // namespace vd
