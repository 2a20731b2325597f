#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "table/editing/SectionTableDocument.h"
#include "table/editing/ShownColumns.h"
#include "table/editing/TableBlockEdits.h"
#include "table/output/TableTexts.h"

namespace vd {
namespace {

using C = TTableColumn;

struct Document : TSectionTableDocument {
  Document() : TSectionTableDocument(TTableSettings{*ReadTableLimit("5"), "2"}) {
    SetTable(ReadSectionTable(Csv(kThreeLevels)));
  }
  std::string Text(int row, C column) const { return Row(row).Text(column); }
  std::vector<std::string> Column(C column) const {
    std::vector<std::string> texts;
    for (int i = 0; i < RowCount(); ++i) texts.push_back(Text(i, column));
    return texts;
  }
};

// The shown columns from the given one to the right edge, in the table's order.
std::vector<int> From(C column) {
  std::vector<int> columns(static_cast<std::size_t>(ShownColumnCount() - ShownIndex(column)));
  std::iota(columns.begin(), columns.end(), ShownIndex(column));
  return columns;
}

TEST(TableHistory, UndoAndRedoGiveBackEachKindOfStep) {
  Document document;
  const TSectionTable opened = document.Table();
  const std::string summary = SummaryText(document.Result());
  EXPECT_FALSE(document.CanUndo());
  document.SetText(2, C::tcLength, "300");
  document.Insert(1, document.Row(4));
  document.Remove(0);
  document.SwapWithNext(2);
  document.SetTexts({{0, C::tcPower, "7"}, {1, C::tcMaterial, "медь"}}, {document.Row(3)});
  const TSectionTable edited = document.Table();
  int steps = 0;
  while (document.Undo()) ++steps;
  EXPECT_EQ(steps, 5);
  EXPECT_FALSE(document.Modified());
  ASSERT_EQ(document.RowCount(), static_cast<int>(opened.Rows.size()));
  for (int i = 0; i < document.RowCount(); ++i)
    EXPECT_EQ(document.Row(i).Texts, opened.Rows[i].Texts);
  EXPECT_EQ(SummaryText(document.Result()), summary);
  while (document.Redo()) --steps;
  EXPECT_EQ(steps, 0);
  EXPECT_TRUE(document.Modified());
  ASSERT_EQ(document.RowCount(), static_cast<int>(edited.Rows.size()));
  for (int i = 0; i < document.RowCount(); ++i)
    EXPECT_EQ(document.Row(i).Texts, edited.Rows[i].Texts);
}

// The saved table is unchanged wherever undo and redo reach it; a new step after an undo past
// it leaves no way back to it; opening a table starts a history of its own.
TEST(TableHistory, TheModifiedMarkFollowsTheSavedStep) {
  Document document;
  document.SetText(0, C::tcLength, "61");
  document.SetText(0, C::tcLength, "62");
  document.MarkSaved();
  EXPECT_FALSE(document.Modified());
  document.Undo();
  EXPECT_TRUE(document.Modified());
  document.Redo();
  EXPECT_FALSE(document.Modified());
  document.Undo();
  document.SetText(0, C::tcPower, "1");
  EXPECT_FALSE(document.CanRedo());
  document.Undo();
  EXPECT_TRUE(document.Modified());
  document.SetTable(document.Table());
  EXPECT_FALSE(document.CanUndo());
  EXPECT_FALSE(document.Modified());
  document.MarkModified();
  document.SetText(0, C::tcPower, "2");
  document.Undo();
  EXPECT_TRUE(document.Modified());
}

TEST(TableHistory, ARenamedSectionIsRenamedInTheRowsItFeedsInOneStep) {
  Document document;
  EXPECT_TRUE(document.SetText(1, C::tcName, "ЩР-1"));
  EXPECT_EQ(document.Text(2, C::tcFedFrom), "ЩР-1");
  EXPECT_EQ(document.Text(3, C::tcFedFrom), "ЩР-1");
  EXPECT_EQ(document.Text(5, C::tcFedFrom), "ЩО");
  EXPECT_EQ(document.Result().Failed, 0);
  document.Undo();
  EXPECT_EQ(document.Text(1, C::tcName), "ЩР");
  EXPECT_EQ(document.Text(2, C::tcFedFrom), "ЩР");
  EXPECT_FALSE(document.CanUndo());
  // A name cleared, or one that another row bears too, says nothing of which row was meant.
  document.SetText(1, C::tcName, "");
  EXPECT_EQ(document.Text(2, C::tcFedFrom), "ЩР");
  document.Undo();
  document.SetText(4, C::tcName, "ЩР");
  document.SetText(4, C::tcName, "ЩО");
  EXPECT_EQ(document.Text(2, C::tcFedFrom), "ЩР");
}

TEST(TableBlockEdits, APasteFillsRightAndDownAddingRows) {
  Document document;
  const int count = document.RowCount();
  // As LibreOffice and Excel put two rows of three cells on the clipboard, the last one ending.
  for (const char* text : {"Щ1\tВвод\t=\r\nЩ2\t\t~\r\n", "Щ1\tВвод\t=\nЩ2\t\t~"}) {
    SCOPED_TRACE(text);
    const TPastedBlock block = PastedBlock(document, count - 1, From(C::tcName), text);
    EXPECT_EQ(block.Refusal, "");
    ASSERT_EQ(block.Cells.size(), 3u);
    EXPECT_EQ(block.Cells[2].Text, "=");
    ASSERT_EQ(block.Appended.size(), 1u);
    EXPECT_EQ(block.Appended[0].Text(C::tcName), "Щ2");
    EXPECT_EQ(block.Appended[0].Text(C::tcKind), "~");
  }
  // Words written as their list writes them, a point typed as the table's comma.
  const TPastedBlock words = PastedBlock(document, 0, From(C::tcConnection), "3ph\t1.5");
  ASSERT_EQ(words.Refusal, "");
  EXPECT_EQ(words.Cells[0].Text, "3ф");
  EXPECT_EQ(words.Cells[1].Text, "1,5");
  document.SetTexts(words.Cells, words.Appended);
  EXPECT_EQ(document.Text(0, C::tcPower), "1,5");
  // A name that the table's copy guarded against a spreadsheet's formulas pastes back as it was.
  const TPastedBlock guarded = PastedBlock(document, 0, From(C::tcName), "'=Щ1\t''+Щ2");
  ASSERT_EQ(guarded.Refusal, "");
  EXPECT_EQ(guarded.Cells[0].Text, "=Щ1");
  EXPECT_EQ(guarded.Cells[1].Text, "'+Щ2");
}

TEST(TableBlockEdits, ARefusedCellRefusesThePasteAndSaysWhere) {
  Document document;
  const struct {
    C From;
    const char* Text;
    const char* Refusal;
  } cases[] = {
      {C::tcPower, "1\t2\r\n3\t-4", "Не вставлено: строка 2, «Напряжение сети (В)»: не число"},
      {C::tcMaterial, "медь\nдерево",
       "Не вставлено: строка 2, «Материал провода»: такого "
       "значения нет в списке"},
      {C::tcDevice, "3\t1",
       "Не вставлено: строка 1, «Установленная мощность (кВт)»: в столбец "
       "результатов ничего не вставляется"},
      {C::tcDemandFactor, "0,5\tx",
       "Не вставлено: строка 1, «Прокладка»: такого значения нет в списке"},
      {C::tcLaying, "открыто\tx", "Не вставлено: строка 1, «Температура среды (°C)»: не число"},
      {C::tcLaying, "в земле", "Не вставлено: строка 1, «Прокладка»: такого значения нет в списке"},
      {C::tcLength, "1,2,3", "Не вставлено: строка 1, «Длина участка сети (м)»: не число"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const TPastedBlock block = PastedBlock(document, 0, From(c.From), c.Text);
    EXPECT_EQ(block.Refusal, c.Refusal);
    EXPECT_TRUE(block.Cells.empty());
    EXPECT_TRUE(block.Appended.empty());
  }
  const std::vector<int> last{ShownColumnCount() - 1};
  EXPECT_NE(PastedBlock(document, 0, last, "a\tb").Refusal, "");
}

TEST(TableBlockEdits, ClearAndFillDownTakeTheInputCellsOnly) {
  Document document;
  const std::vector<int> columns{ShownIndex(C::tcLength), ShownIndex(TResultColumn::rcCurrent),
                                 ShownIndex(C::tcSection)};
  document.SetTexts(FilledDownCells(document, 1, 3, columns));
  EXPECT_EQ(document.Column(C::tcLength)[3], "25");
  EXPECT_EQ(document.Column(C::tcSection)[2], "16");
  EXPECT_EQ(document.Column(C::tcSection)[4], "6");
  document.SetTexts(FilledDownCells(document, 5, 5, columns));
  EXPECT_EQ(document.Text(5, C::tcLength), "30");
  EXPECT_TRUE(FilledDownCells(document, 0, 0, columns).empty());
  document.SetTexts(ClearedCells(document, 0, 1, columns));
  EXPECT_EQ(document.Text(1, C::tcSection), "");
  EXPECT_EQ(document.Text(1, C::tcPower), "24,1");
  document.Undo();
  document.Undo();
  document.Undo();
  EXPECT_FALSE(document.CanUndo());
}

}  // namespace
}  // namespace vd
