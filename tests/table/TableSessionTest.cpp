#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TableFixture.h"
#include "TempDirTest.h"
#include "settings/SectionTableFile.h"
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

TSectionTableSettings Kept(std::optional<std::string> limit, std::optional<std::string> file = {}) {
  return {std::move(limit), std::move(file)};
}

// A session of a file with three levels, opened and computed at a 5 % limit.
struct OpenedSession {
  OpenedSession() { Session.Take(ReadSectionTable(Csv(kThreeLevels)), "/home/user/Сеть.csv"); }
  TTableSession Session{Kept("5"), "2"};
};

// The "*" of both views: set by every step since the file was opened or saved, cleared when the
// steps are undone back to that point, and set again by undoing past it.
TEST(TableSession, TheModifiedMarkFollowsTheStepsSinceTheLastOpenOrSave) {
  OpenedSession opened;
  TTableSession& session = opened.Session;
  TSectionTableDocument& document = session.Document();
  EXPECT_EQ(session.FileName(), "/home/user/Сеть.csv");
  EXPECT_FALSE(session.Modified());

  ASSERT_TRUE(document.SetText(5, C::tcLength, "30"));
  EXPECT_TRUE(session.Modified());
  ASSERT_TRUE(document.Undo());
  EXPECT_FALSE(session.Modified()) << "undone back to the opened rows";

  ASSERT_TRUE(document.Redo());
  session.SavedAs("/home/user/Другая.csv");
  EXPECT_FALSE(session.Modified());
  EXPECT_EQ(session.FileName(), "/home/user/Другая.csv");
  ASSERT_TRUE(document.SetText(5, C::tcLength, "40"));
  ASSERT_TRUE(document.Undo());
  EXPECT_FALSE(session.Modified()) << "undone back to the saved rows";
  ASSERT_TRUE(document.Undo());
  EXPECT_TRUE(session.Modified()) << "undone past the saved rows";
  EXPECT_EQ(document.Row(5).Text(C::tcLength), "25,3");
}

// Rows kept from an earlier run are changes of their file that no undo takes back; only a save
// ends them. A new table is of no file and has nothing to save.
TEST(TableSession, KeptChangesStayUnsavedUntilSavedAndANewTableHasNone) {
  OpenedSession opened;
  TTableSession& session = opened.Session;
  session.TakeKept(ReadSectionTable(Csv(kThreeLevels)), "Сеть.csv", true);
  EXPECT_TRUE(session.Modified());
  ASSERT_TRUE(session.Document().SetText(0, C::tcLength, "61"));
  ASSERT_TRUE(session.Document().Undo());
  EXPECT_TRUE(session.Modified());
  session.SavedAs("Сеть.csv");
  EXPECT_FALSE(session.Modified());

  session.TakeKept(ReadSectionTable(Csv(kThreeLevels)), "Сеть.csv", false);
  EXPECT_FALSE(session.Modified());

  ASSERT_TRUE(session.Document().SetText(0, C::tcLength, "61"));
  session.New();
  EXPECT_EQ(session.Document().RowCount(), 0);
  EXPECT_EQ(session.FileName(), "");
  EXPECT_FALSE(session.Modified());
  EXPECT_FALSE(session.Document().CanUndo());
}

// The limit as sections.kdt keeps it; what is no limit falls back to the default, as a file
// without the line does.
TEST(TableSession, StartsUnderTheKeptLimitOrTheDefault) {
  const struct {
    std::optional<std::string> kept;
    std::string shown;
  } cases[] = {
      {"3,5", "3,5"}, {"3.5", "3,5"}, {std::nullopt, "5"}, {"", "5"}, {"abc", "5"}, {"-1", "5"},
  };
  for (const auto& c : cases) {
    const TTableSession session(Kept(c.kept), "2");
    EXPECT_EQ(session.LimitText(), c.shown) << c.kept.value_or("(none)");
    EXPECT_EQ(session.FileName(), "") << "the desktop starts with no file whatever is kept";
  }
}

// A typed limit is taken, ignored when it is the one in force, or refused with nothing changed;
// the rows are computed under the new one.
TEST(TableSession, TakesATypedLimitOrRefusesIt) {
  OpenedSession opened;
  TTableSession& session = opened.Session;
  using L = TTableSession::TLimitChange;
  EXPECT_EQ(session.SetLimit("5"), L::lcSame);
  EXPECT_EQ(session.SetLimit("нет"), L::lcRefused);
  EXPECT_EQ(session.LimitText(), "5");
  const TRowStatus before = session.Document().Result().Rows[2].Status;
  EXPECT_EQ(session.SetLimit("0,01"), L::lcTaken);
  EXPECT_EQ(session.LimitText(), "0,01");
  EXPECT_NE(session.Document().Result().Rows[2].Status, before);
  EXPECT_FALSE(session.Modified()) << "the limit is no change of the rows";
}

// What the views keep of the session in sections.kdt reads back as the same limit and file; a
// table of no file keeps no name.
TEST(TableSession, KeptSettingsOpenTheSameLimitAndFile) {
  OpenedSession opened;
  TTableSession& session = opened.Session;
  ASSERT_EQ(session.SetLimit("2,5"), TTableSession::TLimitChange::lcTaken);
  const std::string bytes = SectionTableSettingsBytes(session.SettingsToKeep());
  EXPECT_EQ(bytes, "2,5\r\n/home/user/Сеть.csv\r\n");
  const TSectionTableSettings read = ReadSectionTableSettings(bytes);
  const TTableSession again(read, "2");
  EXPECT_EQ(again.LimitText(), "2,5");
  EXPECT_EQ(read.LastFile, std::optional<std::string>("/home/user/Сеть.csv"));

  session.New();
  EXPECT_EQ(SectionTableSettingsBytes(session.SettingsToKeep()), "2,5\r\n\r\n");
  EXPECT_EQ(ReadSectionTableSettings(std::string(8193, '5')).LimitText, std::nullopt)
      << "longer than any file of ours";
  EXPECT_EQ(ReadSectionTableSettings("3\n\nx").LimitText, std::optional<std::string>("3"));
  EXPECT_EQ(ReadSectionTableSettings("3\n\nx").LastFile, std::nullopt);
}

// A row from the main window's inputs goes after the current row, fed from it when asked, as
// one step of the history.
TEST(TableSession, AddsARowFromTheMainWindowsInputsAfterTheCurrentOne) {
  OpenedSession opened;
  TTableSession& session = opened.Session;
  const TMainInputs inputs{true, {"2", "220", "10", "1.5", "0.95"}, 1, TConnection::ctSinglePhase};
  const int count = session.Document().RowCount();
  const int at = session.AddRow(1, true, inputs, U'.');
  EXPECT_EQ(at, 2);
  EXPECT_EQ(session.Document().RowCount(), count + 1);
  EXPECT_EQ(session.Document().Row(at).Text(C::tcFedFrom), "ЩР");
  EXPECT_EQ(session.Document().Row(at).Text(C::tcSection), "1,5");
  EXPECT_TRUE(session.Modified());
  ASSERT_TRUE(session.Document().Undo());
  EXPECT_EQ(session.Document().RowCount(), count);
  EXPECT_FALSE(session.Modified());

  EXPECT_EQ(session.AddRow(-1, false, inputs, U'.'), count) << "no current row: at the end";
  EXPECT_EQ(session.Document().Row(count).Text(C::tcFedFrom), "");
}

}  // namespace
}  // namespace vd
