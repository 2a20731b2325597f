// The longest length of a table's row in the main window: what keeps the row and the rows it
// feeds within, found by the table itself when the row is given that length.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "SeparatorScope.h"
#include "TableFixture.h"
#include "table/compute/RangeOfRow.h"
#include "table/compute/RowLongestLength.h"
#include "table/editing/RowInMainWindow.h"
#include "table/output/RowCheckTexts.h"

namespace vd {
namespace {

int RowNamed(const ComputedTable& computed, std::string_view name) {
  for (std::size_t i = 0; i < computed.Table.Rows.size(); ++i) {
    if (computed.Table.Rows[i].Text(TTableColumn::tcName) == name) return static_cast<int>(i);
  }
  throw std::logic_error("no row " + std::string(name));
}

// The rows with the length cell of the row `name` replaced.
std::string WithLength(std::string_view rows, std::string_view name, std::string_view length) {
  std::string written;
  std::size_t start = 0;
  while (start < rows.size()) {
    const std::size_t end = rows.find("\r\n", start);
    std::string line(rows.substr(start, end - start));
    if (line.starts_with(std::string(name) + ';')) {
      std::size_t field = 0;
      for (int k = 0; k < 6; ++k) field = line.find(';', field) + 1;
      line.replace(field, line.find(';', field) - field, length);
    }
    written += line + "\r\n";
    start = end + 2;
  }
  return written;
}

TRowInMainWindow RowOf(const ComputedTable& computed, std::string_view name) {
  return RowInMainWindow(computed.Table, computed.Result, RowNamed(computed, name), U',');
}

// Whether the table, given the row at that length, keeps every row within its drop.
bool AllWithin(const ComputedTable& computed) {
  for (const TRowResult& row : computed.Result.Rows) {
    if (row.HasSum && !row.DropWithin) return false;
  }
  return true;
}

// The row at the length found, and one step longer, given to the table: the first keeps every
// row within, the second does not, and `limits` says whose drop it breaks, the row's own or one
// below it.
TEST(RowLength, IsWhatTheTableItselfKeepsWithin) {
  struct Case {
    const char* name;
    std::string_view rows;
    const char* row;
    bool ownLimitBreaks;
    const char* below;  // the row below whose drop breaks first; null for none
  };
  const Case cases[] = {
      {"a load limited by its own 3 %", kThreeLevels, "Свет", true, nullptr},
      {"a board limited by a row it feeds", kThreeLevels, "ЩР", false, "Кондиционер"},
      {"a DC load from the source", kThreeLevels, "Аварийный свет", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ComputedTable computed(Csv(c.rows));
    const std::optional<TLongestLength> length = RowLength(RowOf(computed, c.row));
    ASSERT_TRUE(length.has_value());
    ASSERT_EQ(length->Reach, TLengthReach::lrFound);
    const ComputedTable longest(Csv(WithLength(c.rows, c.row, length->Longest.Text)));
    EXPECT_TRUE(AllWithin(longest));
    const ComputedTable next(Csv(WithLength(c.rows, c.row, length->Next.Text)));
    EXPECT_FALSE(AllWithin(next));
    EXPECT_EQ(next.Row(static_cast<std::size_t>(RowNamed(next, c.row))).DropWithin,
              !c.ownLimitBreaks);
    if (c.below != nullptr) {
      EXPECT_FALSE(next.Row(static_cast<std::size_t>(RowNamed(next, c.below))).DropWithin);
    }
    // The trials' results are the row's own request at that length, as the table computes it.
    EXPECT_EQ(
        length->Longest.Results.DropFraction,
        longest.Row(static_cast<std::size_t>(RowNamed(longest, c.row))).Own.Results.DropFraction);
  }
}

// The bisection gives what a walk up from 0,1 m in steps of 0,1 m gives, with the same judgement.
TEST(RowLength, BisectionFindsWhatTheLinearWalkFinds) {
  // A long feeder above leaves the load no length at all.
  const std::string noRoom = WithLength(kThreeLevels, "ЩО", "400");
  const struct {
    const char* name;
    std::string_view rows;
    const char* row;
  } cases[] = {
      {"own limit", kThreeLevels, "Свет"},
      {"a row below", kThreeLevels, "ЩР"},
      {"the top board", kThreeLevels, "Ввод"},
      {"no length", noRoom, "Свет"},
  };
  static const TDropLimit kAny = *TDropLimit::FromText("99", kTableNumberFormat);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ComputedTable computed(Csv(c.rows));
    const TRowInMainWindow row = RowOf(computed, c.row);
    const TDropInputs& inputs = row.Result.Own.Inputs;
    const TLongestLength found =
        LongestRowLength(inputs, row.Above, *row.Limit, row.Below, kTableNumberFormat);
    long tenths = 1;
    for (; tenths <= kLengthCapMetres * 10; ++tenths) {
      const TTrial trial =
          TryLength(inputs, LengthText(tenths, kTableNumberFormat), kAny, kTableNumberFormat);
      if (trial.Verdict == TVerdict::vdFailed ||
          !SumKeepsWithin(row.Above, trial.Results.DropFraction, *row.Limit, row.Below)) {
        break;
      }
    }
    if (tenths == 1) {
      EXPECT_EQ(found.Reach, TLengthReach::lrNone);
      EXPECT_EQ(found.Next.Text, "0,1");
    } else {
      EXPECT_EQ(found.Reach, TLengthReach::lrFound);
      EXPECT_EQ(found.Longest.Text, LengthText(tenths - 1, kTableNumberFormat));
      EXPECT_EQ(found.Next.Text, LengthText(tenths, kTableNumberFormat));
    }
  }
}

// Found again from the results of one row, the range below is the computation's own.
TEST(RowLength, RangeOfARowIsTheComputations) {
  const ComputedTable computed(Csv(kThreeLevels));
  const TTableState state =
      ComputeTableState(computed.Table, computed.Tree, TTableSettings{*ReadTableLimit("5"), "2"});
  for (std::size_t i = 0; i < computed.Table.Rows.size(); ++i) {
    SCOPED_TRACE(i);
    const TSumRange range = RangeOfRow(computed.Result, static_cast<int>(i));
    EXPECT_EQ(range.Empty, state.Ranges[i].Empty);
    EXPECT_EQ(range.Low, state.Ranges[i].Low);
    EXPECT_EQ(range.High, state.Ranges[i].High);
  }
}

// The lines and the report: the single section's words in the main window's separator, and for
// a row below a fault no length, with the reason.
TEST(RowLength, LinesAndReport) {
  const ComputedTable computed(Csv(kThreeLevels));
  const SeparatorScope users(U'.');
  const TRowInMainWindow row = RowOf(computed, "Свет");
  const std::optional<TLongestLength> length = RowLength(row);
  ASSERT_TRUE(length.has_value());
  EXPECT_EQ(length->Longest.Text.find(','), std::string::npos);
  const std::string longest = RowLengthText(row, length, "2");
  EXPECT_TRUE(longest.starts_with(length->Longest.Text + " м: ")) << longest;
  EXPECT_TRUE(RowNextLengthText(row, length, "2").ends_with(" — превышает"));
  TCheckedRequest request;
  request.SectionText = "1.5";
  request.PrecisionText = "2";
  request.Inputs = row.Result.Own.Inputs;
  request.Results = row.Result.Own.Results;
  const std::string report = RowCheckReport(row, request);
  EXPECT_NE(report.find("\nНаибольшая длина при сечении 1.5 мм²: " + longest + "\n"),
            std::string::npos)
      << report;

  const ComputedTable faulty(
      Csv("А;Нет;~;1ф;1;220;10;1,5;медь;1;\r\n"
          "Б;А;~;1ф;1;220;10;1,5;медь;1;\r\n"));
  for (const char* name : {"А", "Б"}) {
    const TRowInMainWindow below = RowOf(faulty, name);
    EXPECT_FALSE(RowLength(below).has_value());
    EXPECT_EQ(RowLengthText(below, std::nullopt, "2"),
              "для участка таблицы не подбирается: нет потери от источника");
    EXPECT_EQ(RowNextLengthText(below, std::nullopt, "2"), "—");
  }
}

}  // namespace
}  // namespace vd
