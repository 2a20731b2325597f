#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "TableFixture.h"
#include "table/editing/SectionTableDocument.h"
#include "table/editing/TableOpening.h"

namespace vd {
namespace {

using C = TTableColumn;

// By column: texts of sound rows, with long lines and tight limits so that the rows below bind a
// row's smallest section, and layings, devices and factors under which heating binds it too; then
// texts that are refused, ask about a comma or overflow. Few names, so that edits make repeated and
// look-alike names, unknown feeders and loops.
struct TColumnTexts {
  std::vector<std::string_view> Sound;
  std::vector<std::string_view> Odd;
};
const std::vector<TColumnTexts> kTexts = {
    /* name */ {{"A", "B", "C"}, {"a", "Б", "", "C "}},
    /* fed from */ {{"", "A", "B"}, {"C", "a", "Z"}},
    /* kind */ {{"~"}, {"=", "x"}},
    /* connection */ {{"3ф", "1ф", "2ф+N"}, {"", "zz"}},
    /* power */ {{"1", "2,5", "40"}, {"0", "05", "-1", "3e38", ""}},
    /* voltage */ {{"380", "220"}, {"0", "1e-30"}},
    /* length */ {{"10", "60", "250"}, {"0", "1e38"}},
    /* section */ {{"1,5", "4", "16", "2,5"}, {"0,0000001"}},
    /* material */ {{"медь", "алюминий"}, {"wood"}},
    /* cos phi */ {{"0,9", "1"}, {"0", "2"}},
    /* limit */ {{"", "", "3", "1,5"}, {"x"}},
    /* Кс */ {{"", "", "", "0,8"}, {"0", "1,5", "x", "1e-50"}},
    /* laying */
    {{"", "3 провода в трубе", "открыто", "кабель трёхжильный в земле", "2 in pipe"},
     {"в воздухе", "x"}},
    /* ambient */ {{"", "", "35", "-5"}, {"51", "2,5", "--1"}},
    /* derating */ {{"", "", "0,8", "1"}, {"0", "1,1"}},
    /* device */ {{"", "", "", "25", "63"}, {"0", "x"}},
};

class Draw {
 public:
  explicit Draw(std::uint32_t seed) : engine_(seed) {}
  // The engine's own numbers, which are the same on every platform, unlike its distributions.
  int Below(int count) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(count)); }
  // One text in sixteen odd, unless sound ones are asked for.
  std::string Text(C column, bool sound = false) {
    const TColumnTexts& texts = kTexts[static_cast<std::size_t>(Index(column))];
    const auto& from = !sound && Below(16) == 0 ? texts.Odd : texts.Sound;
    return std::string(from[static_cast<std::size_t>(Below(static_cast<int>(from.size())))]);
  }
  TSectionRow Row(bool sound = false) {
    TSectionRow row;
    for (int c = 0; c < kTableColumnCount; ++c) row.Texts[c] = Text(static_cast<C>(c), sound);
    return row;
  }

 private:
  std::mt19937 engine_;
};

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectSameOutcome(const TRowOutcome& a, const TRowOutcome& b) {
  EXPECT_EQ(a.Computed, b.Computed);
  EXPECT_EQ(a.Texts, b.Texts);
  EXPECT_EQ(a.Error, b.Error);
  EXPECT_EQ(a.ErrorField, b.ErrorField);
  EXPECT_EQ(a.ArithmeticError, b.ArithmeticError);
  EXPECT_EQ(a.InRounding, b.InRounding);
  EXPECT_TRUE(SameBits(a.Results.DropFraction, b.Results.DropFraction));
  EXPECT_TRUE(SameBits(a.Results.DropVolts, b.Results.DropVolts));
  EXPECT_TRUE(SameBits(a.Results.LineCurrent, b.Results.LineCurrent));
}

void ExpectSameRow(const TRowResult& a, const TRowResult& b) {
  EXPECT_EQ(a.Status, b.Status);
  EXPECT_EQ(a.Parent, b.Parent);
  EXPECT_EQ(a.Rooted, b.Rooted);
  EXPECT_EQ(a.Depth, b.Depth);
  ExpectSameOutcome(a.Own, b.Own);
  EXPECT_TRUE(SameBits(a.Own.Inputs.Power, b.Own.Inputs.Power));
  EXPECT_EQ(a.DesignText, b.DesignText);
  EXPECT_EQ(a.InstalledText, b.InstalledText);
  EXPECT_EQ(a.Design, b.Design);
  EXPECT_EQ(a.Installed, b.Installed);
  EXPECT_EQ(a.DerivedPower, b.DerivedPower);
  EXPECT_EQ(a.HasSum, b.HasSum);
  EXPECT_TRUE(SameBits(a.SumFraction, b.SumFraction));
  EXPECT_EQ(a.SumText, b.SumText);
  EXPECT_EQ(a.LimitText, b.LimitText);
  EXPECT_EQ(a.SmallestText, b.SmallestText);
  EXPECT_EQ(a.DropWithin, b.DropWithin);
  EXPECT_EQ(a.Heating.Checked(), b.Heating.Checked());
  EXPECT_EQ(a.Heating.Check.Verdict, b.Heating.Check.Verdict);
  EXPECT_EQ(a.Heating.Check.Reason, b.Heating.Check.Reason);
  EXPECT_TRUE(SameBits(a.Heating.Check.PermissibleAmperes, b.Heating.Check.PermissibleAmperes));
  EXPECT_EQ(a.Heating.PermissibleText, b.Heating.PermissibleText);
  EXPECT_EQ(a.Heating.DeviceText, b.Heating.DeviceText);
  EXPECT_EQ(a.Heating.DecidedText, b.Heating.DecidedText);
  EXPECT_EQ(a.Error, b.Error);
  EXPECT_EQ(a.ErrorColumn, b.ErrorColumn);
}

// What the document holds after its edits, against the same rows computed whole.
void ExpectAsComputedWhole(const TSectionTableDocument& document) {
  const TTableTree tree(document.Table());
  const TTableResult whole = ComputeTable(document.Table(), tree, document.Settings());
  const TTableResult& kept = document.Result();
  ASSERT_EQ(kept.Rows.size(), whole.Rows.size());
  EXPECT_EQ(kept.Within, whole.Within);
  EXPECT_EQ(kept.Exceeds, whole.Exceeds);
  EXPECT_EQ(kept.Failed, whole.Failed);
  EXPECT_EQ(kept.HeatingUnchecked, whole.HeatingUnchecked);
  for (std::size_t i = 0; i < whole.Rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    ExpectSameRow(kept.Rows[i], whole.Rows[i]);
  }
}

// A view repaints the rows a cell's change names alone: every other row must be as it was.
void ExpectOthersUnchanged(const TSectionTableDocument& document, const TSectionTable& before,
                           const TTableResult& resultBefore) {
  if (document.EveryRowChanged()) return;
  std::vector<char> named(before.Rows.size(), 0);
  for (const int row : document.ChangedRows()) named[static_cast<std::size_t>(row)] = 1;
  for (std::size_t i = 0; i < named.size(); ++i) {
    if (named[i]) continue;
    SCOPED_TRACE("row left out of the change " + std::to_string(i));
    EXPECT_EQ(document.Table().Rows[i].Texts, before.Rows[i].Texts);
    ExpectSameRow(document.Result().Rows[i], resultBefore.Rows[i]);
  }
}

std::vector<std::vector<std::string>> Texts(const TSectionTable& table) {
  std::vector<std::vector<std::string>> texts;
  for (const TSectionRow& row : table.Rows) texts.emplace_back(row.Texts.begin(), row.Texts.end());
  return texts;
}

// Several cells of the table at random, now and then with rows added at its end, as a paste, a
// fill or a clear gives them.
void SetRandomCells(TSectionTableDocument& document, Draw& draw) {
  std::vector<TCellText> cells;
  std::vector<char> taken(static_cast<std::size_t>(document.RowCount() * kTableColumnCount), 0);
  for (int n = draw.Below(6); n >= 0; --n) {
    const int row = draw.Below(document.RowCount());
    const auto column = static_cast<C>(draw.Below(kTableColumnCount));
    char& cell = taken[static_cast<std::size_t>(row * kTableColumnCount + Index(column))];
    if (cell) continue;
    cell = 1;
    cells.push_back({row, column, draw.Text(column)});
  }
  std::vector<TSectionRow> appended;
  for (int n = draw.Below(8) == 0 ? draw.Below(3) + 1 : 0; n > 0; --n)
    appended.push_back(draw.Row());
  document.SetTexts(std::move(cells), std::move(appended));
}

// A tree of sound rows, then edits of every kind at random places, undone and redone at random;
// after each, the rows the document computed again and those it kept must be what a whole
// computation gives, and an undo or a redo must give back the very texts of its place in the
// history.
TEST(IncrementalComputation, EditsGiveTheBitsOfAWholeComputation) {
  long byHeating = 0;  // over every seed: one table may hold few rows computed
  // The last seeds start with the first rows' powers empty, derived from the rows below (a fault
  // below such a feeder reaches every row under it: seeds that keep enough rows sound).
  for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 6u, 9u, 10u, 14u}) {
    const bool derivedFeeders = seed > 4;
    SCOPED_TRACE("seed " + std::to_string(seed));
    Draw draw(seed);
    // Every other table checks the rows that give no laying by the settings' laying and medium.
    TTableSettings settings{*ReadTableLimit("5"), "2"};
    if (seed % 2 == 0) {
      settings.DefaultLaying = TLaying::lyThreeInPipe;
      settings.DefaultAmbientC = 35;
    }
    TSectionTableDocument document(settings);
    TSectionTable table;
    for (int i = 0; i < 40; ++i) {
      TSectionRow row = draw.Row(true);
      row.Texts[Index(C::tcName)] = "Щ" + std::to_string(i);
      row.Texts[Index(C::tcFedFrom)] = i < 3 ? "" : "Щ" + std::to_string(draw.Below(i));
      // The first rows feed most of the others.
      if (derivedFeeders && i < 12) {
        row.Texts[Index(C::tcPower)].clear();
      } else {
        row.Texts[Index(C::tcDemandFactor)].clear();
      }
      table.Rows.push_back(row);
    }
    document.SetTable(table);
    // The texts at each place of the history, and the place the document stands at.
    std::vector<std::vector<std::vector<std::string>>> history{Texts(document.Table())};
    std::size_t place = 0;
    long sums = 0;
    long derived = 0;
    long smallest = 0;
    long undone = 0;
    for (int step = 0; step < 400 && !HasFailure(); ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      const int count = document.RowCount();
      const TSectionTable before = document.Table();
      const TTableResult resultBefore = document.Result();
      const int action = draw.Below(24);
      bool stepped = true;
      if (action == 0) {
        document.Insert(draw.Below(count + 1), draw.Row());
      } else if (action == 1 && count > 1) {
        document.Remove(draw.Below(count));
      } else if (action == 2 && count > 1) {
        document.SwapWithNext(draw.Below(count - 1));
      } else if (action == 3 || action == 4) {
        stepped = false;
        if (document.Undo()) {
          --place;
          ++undone;
        }
      } else if (action == 5) {
        stepped = false;
        if (document.Redo()) ++place;
      } else if (action == 6) {
        SetRandomCells(document, draw);
      } else {
        const int row = draw.Below(count);
        const auto column = static_cast<C>(draw.Below(kTableColumnCount));
        // Mostly a name of the tree, so that rows move below others and the tree stays.
        std::string text = draw.Text(column);
        if ((column == C::tcName || column == C::tcFedFrom) && draw.Below(8) != 0) {
          text = "Щ" + std::to_string(draw.Below(44));
        }
        document.SetText(row, column, text);
      }
      if (stepped && Texts(document.Table()) != history[place]) {
        history.resize(place + 1);
        history.push_back(Texts(document.Table()));
        ++place;
      }
      ASSERT_EQ(Texts(document.Table()), history[place]);
      ExpectAsComputedWhole(document);
      ExpectOthersUnchanged(document, before, resultBefore);
      for (int i = 0; i < document.RowCount(); ++i) {
        const TRowResult& row = document.Result().Rows[static_cast<std::size_t>(i)];
        sums += row.HasSum;
        derived += row.HasSum && row.DerivedPower;
        smallest += row.HasSum && row.SmallestText != document.Row(i).Text(C::tcSection);
        byHeating += row.HasSum && row.Heating.DecidedText == "нагрев";
      }
    }
    // The edits must leave enough rows computed, and sections to be chosen, to tell anything.
    EXPECT_GT(sums, 500);
    EXPECT_GT(smallest, 400);
    EXPECT_GT(undone, 20);
    if (derivedFeeders) {
      EXPECT_GT(derived, 50);
    }
  }
  EXPECT_GT(byHeating, 800);
}

// A table opened in slices of a few rows, its settings changed midway, is what SetTable gives
// under the settings in force at the end: every slice stops between two rows of some pass.
TEST(IncrementalComputation, ATableOpenedInSlicesIsTheTableSetWhole) {
  Draw draw(5);
  TSectionTable table;
  for (int i = 0; i < 60; ++i) {
    TSectionRow row = draw.Row();
    row.Texts[Index(C::tcName)] = "Щ" + std::to_string(i);
    row.Texts[Index(C::tcFedFrom)] = i < 2 ? "" : "Щ" + std::to_string(draw.Below(i + 3));
    if (i < 8) row.Texts[Index(C::tcPower)].clear();
    table.Rows.push_back(row);
  }
  const TTableSettings before{*ReadTableLimit("5"), "2"};
  const TTableSettings after{*ReadTableLimit("1,5"), "3", kTableNumberFormat,
                             TLaying::lyThreeInPipe, 35};
  for (const std::size_t slice : {1u, 7u, 61u, 1000u}) {
    SCOPED_TRACE("slice " + std::to_string(slice));
    TSectionTableDocument document(before);
    TTableOpening opening(table, document.Settings());
    int slices = 1;
    for (; !opening.Advance(slice); ++slices) {
      if (slices == 3) {
        document.SetSettings(after);
        opening.Restart(document.Settings());
      }
    }
    opening.TakeInto(document);
    EXPECT_EQ(document.Table().Rows.size(), table.Rows.size());
    EXPECT_TRUE(document.EveryRowChanged());
    ExpectAsComputedWhole(document);
    // The document's tree is its own: its names, and edits that read it and move rows in it.
    const TTableTree whole(document.Table());
    for (int row = 0; row < document.RowCount(); ++row) {
      ASSERT_EQ(document.Tree().PathText(row), whole.PathText(row));
    }
    ASSERT_TRUE(document.SetText(9, C::tcLength, "77"));
    ASSERT_TRUE(document.SetText(1, C::tcName, "Щ1а"));
    ExpectAsComputedWhole(document);
    if (slice == 1) {
      EXPECT_GT(slices, 4 * 60);
    }
  }
}

// One step edits a feeder and, below it, rows fed through boards: the rows below the feeder only
// add their drops again, but a derived board's power follows its fed row's, and a board's smallest
// section the new drop of the row it feeds.
TEST(IncrementalComputation, BoardsBetweenTwoEditedRowsFollowTheRowsBelow) {
  TSectionTableDocument document(TTableSettings{*ReadTableLimit("5"), "2"});
  TSectionTable table;
  const auto row = [](std::string name, std::string feeder, std::string power, std::string factor) {
    TSectionRow r;
    r.Texts = {std::move(name),
               std::move(feeder),
               "~",
               "3ф",
               std::move(power),
               "380",
               "30",
               "4",
               "медь",
               "0,9",
               "",
               std::move(factor)};
    return r;
  };
  table.Rows = {row("Ввод", "", "5", ""),           row("Щит", "Ввод", "", "0,8"),
                row("Двигатель", "Щит", "1,5", ""), row("Насос", "Щит", "1", ""),
                row("ЩО", "Ввод", "1", ""),         row("Свет", "ЩО", "1", "")};
  document.SetTable(table);
  const std::string smallestBefore = document.Result().Rows[4].SmallestText;
  ASSERT_TRUE(
      document.SetTexts({{0, C::tcLength, "45"}, {2, C::tcPower, "2"}, {5, C::tcLength, "1200"}}));
  ExpectAsComputedWhole(document);
  EXPECT_EQ(document.Result().Rows[1].DesignText, "2,4");
  EXPECT_NE(document.Result().Rows[4].SmallestText, smallestBefore);
}

}  // namespace
}  // namespace vd
