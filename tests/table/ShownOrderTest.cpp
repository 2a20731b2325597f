#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "table/editing/SectionTableDocument.h"
#include "table/editing/ShownColumns.h"
#include "table/editing/ShownOrder.h"
#include "table/editing/TableBlockEdits.h"

namespace vd {
namespace {

using C = TTableColumn;

// Rows given as "name;feeder" pairs, the rest of each row alike.
std::string Rows(const std::vector<std::string>& pairs) {
  std::string csv;
  for (const std::string& pair : pairs) csv += pair + ";=;;1;24;1;4;медь;;\r\n";
  return Csv(csv);
}

struct Document : TSectionTableDocument {
  explicit Document(const std::vector<std::string>& pairs)
      : TSectionTableDocument(TTableSettings{*ReadTableLimit("5"), "2"}) {
    SetTable(ReadSectionTable(Rows(pairs)));
  }
  // The names as the views show them.
  std::vector<std::string> ShownNames() const {
    std::vector<std::string> names;
    for (const int row : Shown().Rows()) names.push_back(Row(row).Text(C::tcName));
    return names;
  }
  int RowNamed(const std::string& name) const {
    for (int row = 0; row < RowCount(); ++row) {
      if (Row(row).Text(C::tcName) == name) return row;
    }
    return -1;
  }
};

TEST(ShownOrder, ShowsEachRowUnderItsFeederAndTheUnrootedAfter) {
  using Names = std::vector<std::string>;
  const struct {
    const char* Name;
    Names Pairs;
    Names Shown;
  } cases[] = {
      {"SiblingsInFileOrder", {"A;B", "S;", "B;S", "C;S", "D;B"}, {"S", "B", "A", "D", "C"}},
      {"DeepChainBackwards",
       {"R4;R3", "R3;R2", "R2;R1", "R1;R0", "R0;"},
       {"R0", "R1", "R2", "R3", "R4"}},
      {"SourcesInFileOrder", {"T;", "A;S", "S;", "B;T"}, {"T", "B", "S", "A"}},
      {"UnknownFeederAfterTheRooted", {"X;Нет", "S;", "Y;X", "T;"}, {"S", "T", "X", "Y"}},
      {"LoopAfterTheRooted", {"P;Q", "Q;P", "Z;P", "S;"}, {"S", "P", "Z", "Q"}},
      {"RepeatedNameFeedsFromTheFirst", {"S;", "A;S", "A;S", "B;A"}, {"S", "A", "B", "A"}},
      {"NoRows", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const Document document(c.Pairs);
    EXPECT_EQ(document.ShownNames(), c.Shown);
    const TShownOrder& shown = document.Shown();
    ASSERT_EQ(shown.Count(), document.RowCount());
    for (int place = 0; place < shown.Count(); ++place) {
      EXPECT_EQ(shown.PlaceOf(shown.RowAt(place)), place);
    }
  }
}

TEST(ShownOrder, IndentStopsAtItsDeepestLevel) {
  const struct {
    int Depth;
    int Level;
  } cases[] = {{0, 0},
               {1, 1},
               {kIndentLevels, kIndentLevels},
               {kIndentLevels + 1, kIndentLevels},
               {100000, kIndentLevels}};
  for (const auto& c : cases) EXPECT_EQ(IndentLevel(c.Depth), c.Level) << c.Depth;
}

// A row moves among the rows fed from its own feeder, and the source rows and the unrooted ones
// each among themselves.
TEST(ShownOrder, SiblingsAreTheRowsFedFromTheSameRow) {
  const Document document({"S;", "A;S", "C;A", "B;S", "T;", "X;Нет", "Y;Нет"});
  const struct {
    const char* Row;
    int Step;
    const char* Sibling;  // "" for none
  } cases[] = {
      {"A", 1, "B"}, {"B", -1, "A"}, {"A", -1, ""}, {"C", 1, ""},  {"C", -1, ""},
      {"S", 1, "T"}, {"T", -1, "S"}, {"T", 1, ""},  {"X", 1, "Y"}, {"X", -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Row) + (c.Step > 0 ? " down" : " up"));
    const int sibling =
        ShownSibling(document.Tree(), document.Shown(), document.RowNamed(c.Row), c.Step);
    EXPECT_EQ(sibling, *c.Sibling ? document.RowNamed(c.Sibling) : -1);
  }
}

// An edit of a cell that names no row keeps the order as it was, built once; a feeder changed
// moves the row with the rows below it, and an undo puts them back. The file keeps its order.
TEST(ShownOrder, FollowsTheFeedersThroughEditsAndUndo) {
  Document document({"S;", "A;S", "A1;A", "B;S", "B1;B"});
  const int* built = document.Shown().Rows().data();
  ASSERT_TRUE(document.SetText(2, C::tcLength, "7"));
  EXPECT_EQ(document.Shown().Rows().data(), built);
  EXPECT_TRUE(document.MovedPlaces().Empty());

  ASSERT_TRUE(document.SetText(1, C::tcFedFrom, "B1"));
  EXPECT_EQ(document.ShownNames(), (std::vector<std::string>{"S", "B", "B1", "A", "A1"}));
  const TPlaceRange moved = document.MovedPlaces();
  EXPECT_EQ(moved.First, 1);
  EXPECT_EQ(moved.Last, 4);
  EXPECT_EQ(document.Row(1).Text(C::tcName), "A");

  // Renamed with the rows it feeds, a row keeps its place.
  ASSERT_TRUE(document.SetText(3, C::tcName, "Б"));
  EXPECT_EQ(document.ShownNames(), (std::vector<std::string>{"S", "Б", "B1", "A", "A1"}));
  EXPECT_TRUE(document.MovedPlaces().Empty());

  document.Undo();
  document.Undo();
  EXPECT_EQ(document.ShownNames(), (std::vector<std::string>{"S", "A", "A1", "B", "B1"}));

  // Swapped with its sibling in the file, a row takes its rows below along.
  document.SwapRows(1, 3);
  EXPECT_EQ(document.ShownNames(), (std::vector<std::string>{"S", "B", "B1", "A", "A1"}));
  document.Undo();
  EXPECT_EQ(document.ShownNames(), (std::vector<std::string>{"S", "A", "A1", "B", "B1"}));
}

// The block edits take rows by their shown places, and a refusal names the place shown.
TEST(ShownOrder, BlockEditsGoByTheShownPlaces) {
  Document document({"A1;A", "S;", "A;S"});
  ASSERT_EQ(document.ShownNames(), (std::vector<std::string>{"S", "A", "A1"}));
  const std::vector<int> length{ShownIndex(C::tcLength)};
  const TPastedBlock block = PastedBlock(document, 1, length, "11\n12");
  ASSERT_EQ(block.Refusal, "");
  document.SetTexts(block.Cells, block.Appended);
  EXPECT_EQ(document.Row(2).Text(C::tcLength), "11");
  EXPECT_EQ(document.Row(0).Text(C::tcLength), "12");
  EXPECT_EQ(document.Row(1).Text(C::tcLength), "1");

  EXPECT_EQ(PastedBlock(document, 1, length, "1\nx").Refusal,
            "Не вставлено: строка 3, «Длина участка сети (м)»: не число");

  document.SetTexts(FilledDownCells(document, 2, 2, length));
  EXPECT_EQ(document.Row(0).Text(C::tcLength), "11");
  document.SetTexts(ClearedCells(document, 0, 0, length));
  EXPECT_EQ(document.Row(1).Text(C::tcLength), "");
}

}  // namespace
}  // namespace vd
