#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TableFixture.h"
#include "TempDirTest.h"
#include "table/editing/SectionTableDocument.h"
#include "table/editing/TableSession.h"
#include "table/file/TableReader.h"

namespace vd {
namespace {

using C = TTableColumn;
using TableSessionTest = testing::TempDirTest;

TTableSettings Settings() { return TTableSettings{*ReadTableLimit("5"), "2"}; }

// The message names the file as the user knows it, not the path it was read from, and the line
// that keeps it from being read; the whole file's fault names no line.
TEST_F(TableSessionTest, AFileThatCannotBeReadIsToldWithItsNameAndLine) {
  const std::string bytes =
      Csv("Ввод;;~;3ф;72,3;380;60;120;алюминий;0,9;\r\n"
          "ЩР;Ввод;~;3ф;24,1;380;25;16;медь;0,93;;лишнее\r\n");
  WriteBytes("opened.csv", bytes);
  // From the disk (the desktop) and from the bytes the page holds, alike.
  for (const TOpenedTable& hostile :
       {OpenTableFile("opened.csv", "Щиты.csv"), OpenTableBytes(bytes, "Щиты.csv")}) {
    EXPECT_FALSE(hostile.Table);
    EXPECT_EQ(hostile.Message.rfind("Щиты.csv:3: ", 0), 0u) << hostile.Message;
    EXPECT_GT(hostile.Message.size(), std::string("Щиты.csv:3: ").size());
  }

  const TOpenedTable missing = OpenTableFile("absent.csv", "absent.csv");
  EXPECT_FALSE(missing.Table);
  EXPECT_EQ(missing.Message.rfind("absent.csv: ", 0), 0u) << missing.Message;
}

// What is saved opens again as the same rows, and the document is no longer changed.
TEST_F(TableSessionTest, SavedBytesOpenAgainAsTheSameRows) {
  TSectionTableDocument document(Settings());
  document.SetTable(ReadSectionTable(Csv(kThreeLevels)));
  ASSERT_TRUE(document.SetText(5, C::tcLength, "30"));
  ASSERT_TRUE(document.Modified());
  WriteBytes("saved.csv", TableFileBytes(document));
  document.MarkSaved();
  EXPECT_FALSE(document.Modified());

  const TOpenedTable opened = OpenTableFile("saved.csv", "saved.csv");
  ASSERT_TRUE(opened.Table) << opened.Message;
  EXPECT_TRUE(opened.Message.empty());
  ASSERT_EQ(opened.Table->Rows.size(), document.Table().Rows.size());
  for (std::size_t r = 0; r < opened.Table->Rows.size(); ++r) {
    for (const C column : {C::tcName, C::tcFedFrom, C::tcLength, C::tcLimit}) {
      EXPECT_EQ(opened.Table->Rows[r].Text(column), document.Table().Rows[r].Text(column));
    }
  }
}

TEST(TableSession, AsksBeforeDeletingOnlyABoardThatFeedsRows) {
  TSectionTableDocument document(Settings());
  document.SetTable(ReadSectionTable(Csv(kThreeLevels)));
  EXPECT_EQ(
      DeleteQuestion(document, 1),
      std::optional<std::string>("От участка «ЩР» питаются другие участки (2). Удалить его?"));
  EXPECT_EQ(DeleteQuestion(document, 2), std::nullopt);
}

}  // namespace
}  // namespace vd
