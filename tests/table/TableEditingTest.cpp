#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "TableFixture.h"
#include "table/TableColumns.h"
#include "table/editing/MainInputs.h"
#include "table/editing/SectionTableDocument.h"
#include "table/editing/TableCellKeys.h"
#include "table/editing/TableEditing.h"

namespace vd {
namespace {

using C = TTableColumn;
using Items = std::vector<std::string_view>;

TTableSettings Settings(std::string_view limit = "5") {
  return TTableSettings{*ReadTableLimit(limit), "2"};
}

// kThreeLevels: 0 Ввод, 1 ЩР (from Ввод), 2 Розетки and 3 Кондиционер (from ЩР), 4 ЩО (from
// Ввод), 5 Свет (from ЩО), 6 ЩПТ, 7 Аварийный свет (from ЩПТ).
struct OpenedDocument {
  OpenedDocument() { Document.SetTable(ReadSectionTable(Csv(kThreeLevels))); }
  const TRowResult& Row(int i) const {
    return Document.Result().Rows.at(static_cast<std::size_t>(i));
  }
  TSectionTableDocument Document{Settings()};
};

// The rows fed from a renamed row follow it; a feeder that no row bears any more takes their
// sums from them.
TEST(SectionTableDocument, RenamingAFeederTakesTheSumFromTheRowsItFeeds) {
  OpenedDocument opened;
  TSectionTableDocument& document = opened.Document;
  EXPECT_FALSE(document.Modified());
  ASSERT_TRUE(opened.Row(2).HasSum);

  EXPECT_TRUE(document.SetText(1, C::tcName, "ЩР-2"));
  EXPECT_TRUE(document.Modified());
  EXPECT_TRUE(opened.Row(2).HasSum);
  EXPECT_TRUE(document.SetText(1, C::tcName, "ЩР-3"));
  for (const int fed : {2, 3}) document.SetText(fed, C::tcFedFrom, "ЩР-2");
  for (const int fed : {2, 3}) {
    SCOPED_TRACE(fed);
    EXPECT_FALSE(opened.Row(fed).HasSum);
    EXPECT_EQ(opened.Row(fed).ErrorColumn, C::tcFedFrom);
    EXPECT_EQ(RowMarkText(opened.Row(fed)).rfind("Питается от: ", 0), 0u);
  }
  EXPECT_TRUE(opened.Row(5).HasSum);
  EXPECT_EQ(RowMarkText(opened.Row(5)), "");

  document.MarkSaved();
  EXPECT_FALSE(document.SetText(1, C::tcName, "ЩР-3"));
  EXPECT_FALSE(document.Modified());
  EXPECT_TRUE(document.SetText(1, C::tcName, "ЩР-2"));
  EXPECT_TRUE(opened.Row(2).HasSum);
}

TEST(SectionTableDocument, MovingRowsMovesTheirFeedersWithThem) {
  OpenedDocument opened;
  TSectionTableDocument& document = opened.Document;
  TSectionRow added;
  added.Text(C::tcName) = "Новый";
  document.Insert(0, added);
  EXPECT_TRUE(document.Modified());
  ASSERT_EQ(document.Result().Rows.size(), 9u);
  EXPECT_EQ(document.Row(1).Text(C::tcName), "Ввод");
  EXPECT_EQ(opened.Row(2).Parent, 1);

  document.SwapWithNext(1);
  EXPECT_EQ(document.Row(1).Text(C::tcName), "ЩР");
  EXPECT_EQ(opened.Row(1).Parent, 2);
  EXPECT_TRUE(opened.Row(1).HasSum);

  document.Remove(2);
  EXPECT_EQ(document.RowCount(), 8);
  EXPECT_FALSE(opened.Row(1).HasSum);
  EXPECT_EQ(opened.Row(1).ErrorColumn, C::tcFedFrom);

  EXPECT_THROW(document.Remove(8), std::out_of_range);
  EXPECT_THROW(document.SwapWithNext(7), std::out_of_range);
  EXPECT_THROW(document.SetText(-1, C::tcName, "x"), std::out_of_range);
  EXPECT_THROW(document.Insert(10, added), std::out_of_range);
}

// The allowed drop lives in the window's own file, not in the table: no change to save.
TEST(SectionTableDocument, ANewLimitJudgesTheRowsAgainWithoutModifyingTheTable) {
  OpenedDocument opened;
  ASSERT_EQ(opened.Document.Result().Exceeds, 0);
  opened.Document.SetSettings(Settings("0,01"));
  EXPECT_GT(opened.Document.Result().Exceeds, 0);
  EXPECT_FALSE(opened.Document.Modified());
}

TEST(TableEditing, MatchesAWordInAnyOfItsSynonyms) {
  struct Case {
    C column;
    std::string_view text;
    int item;
  };
  const Case cases[] = {
      {C::tcKind, "DC", 1},
      {C::tcKind, "~", 0},
      {C::tcKind, "", -1},
      {C::tcConnection, "3ph", 3},
      {C::tcConnection, "", 0},
      {C::tcConnection, "4ф", -1},
      {C::tcMaterial, "Al", 1},
      {C::tcMaterial, "медь", 0},
      {C::tcMaterial, "сталь", -1},
      {C::tcVoltage, "380", 1},
      {C::tcVoltage, "12", -1},
      {C::tcLimit, "7,5", 3},
      // The laying's list: the empty item, then the layings by their Russian names.
      {C::tcLaying, "", 0},
      {C::tcLaying, "3 IN PIPE", 3},
      {C::tcLaying, "кабель трёхжильный в земле", 11},
      {C::tcLaying, "в земле", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(MatchingItem(c.column, c.text), c.item);
  }
}

TEST(TableEditing, ListsTheVoltagesOfTheRowsKindAndTheOtherRowsAsFeeders) {
  EXPECT_EQ(ColumnItems(C::tcVoltage, false), (Items{"220", "380"}));
  EXPECT_EQ(ColumnItems(C::tcVoltage, true), (Items{"12", "24"}));
  EXPECT_EQ(ColumnItems(C::tcConnection, true).front(), "");
  EXPECT_TRUE(ColumnItems(C::tcFedFrom, false).empty());

  TSectionTable table;
  for (const char* name : {"Ввод", "", "ЩР"}) table.Rows.emplace_back().Text(C::tcName) = name;
  EXPECT_EQ(FeederItems(table, 2), (std::vector<std::string>{"", "Ввод"}));
}

TEST(TableEditing, NamesANewRowByTheFirstFreeNumber) {
  struct Case {
    std::vector<std::string_view> names;
    std::string_view free;
  };
  // Only the very name it would write takes a number: not "Участок 01", nor "Участок 1 ".
  const Case cases[] = {
      {{}, "Участок 1"},
      {{"Участок 1", "Участок 3"}, "Участок 2"},
      {{"Участок 2", "Участок 1"}, "Участок 3"},
      {{"Участок 01", "Участок 1 ", "Участок 1x", "Участок", "Участок 99999999999"}, "Участок 1"},
  };
  for (const Case& c : cases) {
    TSectionTable table;
    for (const std::string_view name : c.names) {
      table.Rows.emplace_back().Text(C::tcName) = std::string(name);
    }
    EXPECT_EQ(FreeSectionName(table), c.free);
  }
}

// "Добавить строку" and "Добавить питаемую строку": after the current row, or at the end with
// none; fed from the current row when asked and there is one; always named afresh.
TEST(TableEditing, AddsARowAfterTheCurrentOneFedFromItWhenAsked) {
  const TSectionTable table = ReadSectionTable(Csv(kThreeLevels));
  const TMainInputs inputs{true, {"2", "220", "30", "4", "0,9"}, 0, TConnection::ctSinglePhase};
  struct Case {
    int current;
    bool fed;
    int at;
    std::string_view feeder;
  };
  const Case cases[] = {
      {1, false, 2, ""}, {1, true, 2, "ЩР"}, {-1, true, 8, ""},
      {7, false, 8, ""}, {99, true, 8, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    const TAddedRow added = RowToAdd(table, c.current, c.fed, inputs, U',');
    EXPECT_EQ(added.At, c.at);
    EXPECT_EQ(added.Row.Text(C::tcFedFrom), c.feeder);
    EXPECT_EQ(added.Row.Text(C::tcName), "Участок 1");
    EXPECT_EQ(added.Row.Text(C::tcPower), "2");
  }
}

TEST(TableEditing, AsksBeforeDeletingOnlyARowThatFeedsOthers) {
  const OpenedDocument opened;
  const TSectionTableDocument& document = opened.Document;
  EXPECT_EQ(DeleteQuestion(document.Table(), document.Tree(), 2), "");
  EXPECT_EQ(DeleteQuestion(document.Table(), document.Tree(), 1),
            "От участка «ЩР» питаются другие участки (2). Удалить его?");
}

TEST(MainInputs, TakesTheMainWindowsInputsWithTheTablesCommaAndBack) {
  const TMainInputs ac{
      true, {"1.5", "220", "20.5", "2.5", "0.95"}, 1, TConnection::ctTwoPhaseNeutral};
  const TSectionRow row = RowOfMainInputs(ac, U'.');
  EXPECT_EQ(row.Text(C::tcPower), "1,5");
  EXPECT_EQ(row.Text(C::tcCosPhi), "0,95");
  EXPECT_EQ(row.Text(C::tcKind), "~");
  EXPECT_EQ(row.Text(C::tcConnection), "2ф+N");
  EXPECT_EQ(row.Text(C::tcMaterial), "алюминий");
  EXPECT_EQ(row.Text(C::tcName), "");

  const TMainInputs back = MainInputsOfRow(row, U'.');
  EXPECT_TRUE(back.Ac);
  EXPECT_EQ(back.Texts, ac.Texts);
  EXPECT_EQ(back.Material, 1);
  EXPECT_EQ(back.Connection, TConnection::ctTwoPhaseNeutral);
}

TEST(MainInputs, ADcRowHasNeitherCosPhiNorConnection) {
  const TMainInputs dc{false, {"0.1", "24", "15", "6", "0.9"}, 0, TConnection::ctThreePhase};
  const TSectionRow row = RowOfMainInputs(dc, U'.');
  EXPECT_EQ(row.Text(C::tcKind), "=");
  EXPECT_EQ(row.Text(C::tcCosPhi), "");
  EXPECT_EQ(row.Text(C::tcConnection), "");
  EXPECT_EQ(row.Text(C::tcMaterial), "медь");

  const TMainInputs back = MainInputsOfRow(row, U'.');
  EXPECT_FALSE(back.Ac);
  EXPECT_EQ(back.Texts[0], "0.1");
  EXPECT_EQ(back.Texts[4], "");
  EXPECT_EQ(back.Connection, TConnection::ctNone);
}

TEST(MainInputs, LeavesAloneWhatTheRowDoesNotNameAndRefusesAnUnknownKind) {
  TSectionRow row = RowOfMainInputs(TMainInputs{}, U',');
  row.Text(C::tcMaterial) = "сталь";
  row.Text(C::tcConnection) = "";
  const TMainInputs inputs = MainInputsOfRow(row, U',');
  EXPECT_EQ(inputs.Material, -1);
  EXPECT_EQ(inputs.Connection, TConnection::ctNone);

  row.Text(C::tcKind) = "x";
  EXPECT_THROW(MainInputsOfRow(row, U','), std::runtime_error);
}

// A row fed from a board of the other kind takes the board's kind and what goes with it; the
// main window's power, length, section and material stay.
TEST(TableEditing, ARowFedFromABoardTakesTheBoardsKind) {
  TSectionRow acBoard = RowOfMainInputs(
      TMainInputs{true, {"10", "380", "50", "16", "0,9"}, 1, TConnection::ctThreePhase}, U',');
  acBoard.Text(C::tcName) = "ЩР";
  TSectionRow dcBoard = RowOfMainInputs(TMainInputs{false, {"1", "24", "10", "4", ""}}, U',');
  dcBoard.Text(C::tcName) = "ЩПТ";
  const TSectionRow fromAc =
      RowOfMainInputs(TMainInputs{true, {"2", "220", "30", "2,5", "0,95"}}, U',');
  const TSectionRow fromDc =
      RowOfMainInputs(TMainInputs{false, {"0,5", "12", "5", "1,5", ""}}, U',');

  const TSectionRow dcUnderAc = RowFedFrom(fromDc, acBoard);
  EXPECT_EQ(dcUnderAc.Text(C::tcFedFrom), "ЩР");
  EXPECT_EQ(dcUnderAc.Text(C::tcKind), "~");
  EXPECT_EQ(dcUnderAc.Text(C::tcVoltage), "380");
  EXPECT_EQ(dcUnderAc.Text(C::tcConnection), "3ф");
  EXPECT_EQ(dcUnderAc.Text(C::tcCosPhi), "0,9");
  EXPECT_EQ(dcUnderAc.Text(C::tcPower), "0,5");
  EXPECT_EQ(dcUnderAc.Text(C::tcSection), "1,5");
  EXPECT_EQ(dcUnderAc.Text(C::tcMaterial), "медь");

  const TSectionRow acUnderDc = RowFedFrom(fromAc, dcBoard);
  EXPECT_EQ(acUnderDc.Text(C::tcKind), "=");
  EXPECT_EQ(acUnderDc.Text(C::tcVoltage), "24");
  EXPECT_EQ(acUnderDc.Text(C::tcConnection), "");
  EXPECT_EQ(acUnderDc.Text(C::tcCosPhi), "");
  EXPECT_EQ(acUnderDc.Text(C::tcLength), "30");

  // The same kind keeps the main window's voltage and connection; a board of no known kind
  // changes nothing but the feeder.
  const TSectionRow acUnderAc = RowFedFrom(fromAc, acBoard);
  EXPECT_EQ(acUnderAc.Text(C::tcVoltage), "220");
  EXPECT_EQ(acUnderAc.Text(C::tcConnection), "1ф");
  acBoard.Text(C::tcKind) = "x";
  const TSectionRow underUnknown = RowFedFrom(fromDc, acBoard);
  EXPECT_EQ(underUnknown.Text(C::tcKind), "=");
  EXPECT_EQ(underUnknown.Text(C::tcFedFrom), "ЩР");
}

TEST(TableEditing, APasteOfSeveralCellsIsNoCellsText) {
  const struct {
    std::string_view pasted;
    std::optional<std::string> cell;
  } cases[] = {
      {"Плита", "Плита"},          {"Плита\r\n", "Плита"},  // one cell copied from a spreadsheet
      {"Плита\n", "Плита"},        {"", ""},
      {"Плита\t6", std::nullopt},  {"Плита\r\nДуховка\r\n", std::nullopt},
      {"Плита\n\n", std::nullopt}, {"а\rб", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pasted);
    EXPECT_EQ(OneCellOfPaste(c.pasted), c.cell);
  }
}

// The user's separator is a full stop here: the cells keep the table's comma all the same.
class TableCellKeyTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator(U'.'); }
  void TearDown() override { SetDecimalSeparator(U','); }
};

TEST_F(TableCellKeyTest, EachColumnKeepsTheRuleOfItsMainWindowInput) {
  struct Case {
    C column;
    unsigned char key;
    std::string_view text;
    unsigned char left;
  };
  const Case cases[] = {
      {C::tcPower, '-', "", 0},
      {C::tcPower, ',', "1", ','},
      {C::tcPower, '.', "1", 0},
      {C::tcPower, ',', "1,5", 0},
      {C::tcCosPhi, '9', "0,", '9'},
      {C::tcLength, 'a', "1", 0},
      {C::tcVoltage, 'b', "3", 0},
      {C::tcVoltage, '8', "3", '8'},
      {C::tcSection, ',', "2,5", 0},
      {C::tcLimit, '-', "", 0},
      {C::tcLimit, ',', "2", ','},
      {C::tcName, '-', "", '-'},
      {C::tcName, '.', "1", '.'},
      {C::tcFedFrom, 'x', "", 'x'},
      // The medium's temperature: a whole number, a minus into an empty cell only.
      {C::tcAmbient, '-', "", '-'},
      {C::tcAmbient, '-', "5", 0},
      {C::tcAmbient, ',', "2", 0},
      {C::tcAmbient, '5', "-", '5'},
      {C::tcDerating, ',', "0", ','},
      {C::tcDerating, '-', "", 0},
      {C::tcDevice, '-', "", 0},
      {C::tcDevice, ',', "16", ','},
      {C::tcLaying, '-', "", '-'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ColumnNames(c.column).Russian) + " '" + static_cast<char>(c.key) +
                 "' after \"" + std::string(c.text) + "\"");
    EXPECT_EQ(TableCellKey(c.column, c.key, c.text), c.left);
  }
}

}  // namespace
}  // namespace vd
