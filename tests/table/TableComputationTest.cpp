#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ScriptedWindow.h"
#include "TableFixture.h"
#include "calc/CalcState.h"
#include "calc/CalculationRequest.h"
#include "calc/CrossSections.h"
#include "calc/DropSelection.h"
#include "calc/Messages.h"
#include "platform/number/Extended.h"
#include "platform/number/FloatMath.h"
#include "platform/number/NumberText.h"
#include "platform/number/PlatformError.h"
#include "table/TableMessages.h"
#include "table/compute/RowWords.h"

namespace vd {
namespace {

using C = TTableColumn;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The main window given a row's texts: its request over a scripted window, with the comma.
struct MainWindowRequest {
  explicit MainWindowRequest(const TSectionRow& row) {
    window.Input(TInputField::ifPower) = row.Text(C::tcPower);
    window.Input(TInputField::ifVoltage) = row.Text(C::tcVoltage);
    window.Input(TInputField::ifLength) = row.Text(C::tcLength);
    window.Input(TInputField::ifSection) = row.Text(C::tcSection);
    window.Input(TInputField::ifCosPhi) = row.Text(C::tcCosPhi);
    window.MaterialIndex = *ReadMaterial(row.Text(C::tcMaterial));
    state.AcMode = *ReadKind(row.Text(C::tcKind));
    if (state.AcMode) window.Connection = *ReadConnection(row.Text(C::tcConnection));
    state.PrecisionText = "2";
    CalculationRequest(window, state);
  }
  TScriptedWindow window;
  TCalcState state;
};

TEST(TableComputation, GivesEachRowTheMainWindowsBitsAndAddsThemFromTheSource) {
  const ComputedTable computed(Csv(kThreeLevels));
  for (std::size_t i = 0; i < computed.Table.Rows.size(); ++i) {
    SCOPED_TRACE(computed.Table.Rows[i].Text(C::tcName));
    const MainWindowRequest main(computed.Table.Rows[i]);
    const TRowResult& row = computed.Row(i);
    ASSERT_TRUE(row.HasSum);
    EXPECT_TRUE(SameBits(row.Own.Results.LineCurrent, main.state.LineCurrent));
    EXPECT_TRUE(SameBits(row.Own.Results.DropVolts, main.state.DropVolts));
    EXPECT_TRUE(SameBits(row.Own.Results.DropFraction, main.state.DropFraction));
    EXPECT_EQ(row.Own.Texts.Volts, main.window.Results[0]);
    EXPECT_EQ(std::string(kCurrentPrefix) + row.Own.Texts.Current, main.window.Results[1]);
    EXPECT_EQ(row.Own.Texts.Percent, main.window.Results[2]);

    // The path from the source, each fraction as the main window stores it, added in order.
    std::vector<double> fractions;
    for (int r = static_cast<int>(i); r >= 0;
         r = computed.Row(static_cast<std::size_t>(r)).Parent) {
      fractions.insert(
          fractions.begin(),
          MainWindowRequest(computed.Table.Rows[static_cast<std::size_t>(r)]).state.DropFraction);
    }
    double sum = 0;
    for (const double fraction : fractions) sum = StoreDouble(Extended{sum} + Extended{fraction});
    EXPECT_TRUE(SameBits(row.SumFraction, sum));
    EXPECT_EQ(row.SumText, DisplayText(DropPercent(sum), "2"));
  }
  EXPECT_EQ(computed.Tree.PathText(5), "Ввод → ЩО → Свет");
  EXPECT_EQ(computed.Result.Failed, 0);
}

// A limit typed as the very percent of the drop admits it; one unit less in its last digit does
// not. The percent of a double is exact in 60 bits, so this is the tie the check window decides.
TEST(TableComputation, ComparesTheSumWithTheLimitExactly) {
  const std::string row = "A;;=;;1;24;20;2,5;медь;;";
  const ComputedTable probe(Csv(row + "\r\n"));
  const double fraction = probe.Row(0).SumFraction;
  // fraction × 100 as an exact decimal: the double's exact expansion with the point moved.
  char expansion[160];
  std::snprintf(expansion, sizeof expansion, "%.100f", fraction);
  std::string digits(expansion);
  while (digits.back() == '0') digits.pop_back();
  ASSERT_EQ(digits.substr(0, 2), "0.");
  std::string percent = digits.substr(2, 2) + "," + digits.substr(4);
  while (percent.front() == '0') percent.erase(0, 1);
  // The longest limits taken, cut from it and one digit up: both lie nearer to the sum than any
  // other double, so only an exact comparison puts the sum above the first and below the second.
  ASSERT_GT(percent.size(), TDropLimit::kMaxChars);
  const std::string below = percent.substr(0, TDropLimit::kMaxChars);
  std::string above = below;
  for (auto digit = above.rbegin(); digit != above.rend(); ++digit) {
    if (*digit == ',') continue;
    if (*digit != '9') {
      ++*digit;
      break;
    }
    *digit = '0';
  }

  EXPECT_EQ(ComputedTable(Csv(row + above + "\r\n")).Row(0).Status, TRowStatus::rsWithin);
  EXPECT_EQ(ComputedTable(Csv(row + below + "\r\n")).Row(0).Status, TRowStatus::rsExceeds);
  // The table's limit decides where a row gives none.
  EXPECT_EQ(ComputedTable(Csv(row + "\r\n"), above).Row(0).Status, TRowStatus::rsWithin);
  EXPECT_EQ(ComputedTable(Csv(row + "\r\n"), below).Row(0).Status, TRowStatus::rsExceeds);
}

struct FaultCase {
  const char* name;
  std::string rows;
  std::size_t row;  // the row that shows the fault
  C column;
  std::string message;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class RowFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(RowFaults, AreTheRowsOutcome) {
  const FaultCase& c = GetParam();
  const ComputedTable computed(Csv(c.rows));
  const TRowResult& row = computed.Row(c.row);
  EXPECT_EQ(row.Status, TRowStatus::rsError);
  EXPECT_FALSE(row.HasSum);
  EXPECT_EQ(row.ErrorColumn, c.column);
  EXPECT_EQ(row.Error, c.message);
  EXPECT_TRUE(row.SmallestText.empty());
}

const std::string kSource = "S;;~;3ф;10;380;50;16;медь;0,9;\r\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, RowFaults,
    testing::Values(
        FaultCase{"PowerNoNumber", "A;;~;1ф;x;220;100;1,5;медь;1;\r\n", 0, C::tcPower,
                  std::string(kNotANumber)},
        // Numbers the main window would take, though its keys could never type them.
        FaultCase{"NegativeVoltage", "A;;~;1ф;1;-220;100;1,5;медь;1;\r\n", 0, C::tcVoltage,
                  std::string(kNotANumber)},
        FaultCase{"LengthWithExponent", "A;;~;1ф;1;220;1e5;1,5;медь;1;\r\n", 0, C::tcLength,
                  std::string(kNotANumber)},
        FaultCase{"CosPhiWithTwoSeparators", "A;;~;1ф;1;220;100;1,5;медь;0,9.5;\r\n", 0,
                  C::tcCosPhi, std::string(kNotANumber)},
        FaultCase{"BlankInsideANumber", "A;;~;1ф;1 0;220;100;1,5;медь;1;\r\n", 0, C::tcPower,
                  std::string(kNotANumber)},
        FaultCase{
            "CosPhiAboveOne", "A;;~;1ф;1;220;100;1,5;медь;1,0000001;\r\n", 0, C::tcCosPhi,
            "Введите корректные данные в поле ввода cos ф cos ф не может быть больше единицы"},
        FaultCase{"MissingComma", "A;;~;1ф;1;220;05;1,5;медь;1;\r\n", 0, C::tcLength,
                  "Возможно, не хватает запятой в поле ввода длины участка сети. Исправить?"},
        FaultCase{"SectionNoNumber", "A;;~;1ф;1;220;100;1,5x;медь;1;\r\n", 0, C::tcSection,
                  std::string(kNotANumber)},
        FaultCase{"LimitWithExponent", "A;;~;1ф;1;220;100;1,5;медь;1;1e-3\r\n", 0, C::tcLimit,
                  std::string(kBadLimit)},
        // Arithmetic errors, under the input whose value causes them.
        FaultCase{"ZeroVoltage", "A;;=;;1;0,0;100;1,5;медь;;\r\n", 0, C::tcVoltage,
                  std::string(kZeroDivideFault)},
        FaultCase{"ZeroSection", "A;;~;3ф;1;380;100;0,0;медь;1;\r\n", 0, C::tcSection,
                  std::string(kZeroDivideFault)},
        FaultCase{"PowerBeyondTheSingleRange",
                  "A;;~;3ф;1" + std::string(40, '0') + ";380;10;16;медь;0,9;\r\n", 0, C::tcPower,
                  std::string(kNumberOutOfRange)},
        FaultCase{"CurrentTooLargeToRound",
                  "A;;=;;300000000000000000000000000000000000000;10000000000;1;1" +
                      std::string(300, '0') + ";медь;;\r\n",
                  0, C::tcPower, std::string(kRoundingFault)},
        FaultCase{"UnknownFeeder", kSource + "A;T;~;1ф;1;220;100;1,5;медь;1;\r\n", 1, C::tcFedFrom,
                  "Нет участка «T»"},
        FaultCase{"Loop", "A;B;~;1ф;1;220;100;1,5;медь;1;\r\nB;A;~;1ф;1;220;100;1,5;медь;1;\r\n", 1,
                  C::tcFedFrom, "Питание по кругу: B → A → B"},
        FaultCase{"LongLoop",
                  "R0;R6;=;;1;24;1;4;медь;;\r\nR1;R0;=;;1;24;1;4;медь;;\r\n"
                  "R2;R1;=;;1;24;1;4;медь;;\r\nR3;R2;=;;1;24;1;4;медь;;\r\n"
                  "R4;R3;=;;1;24;1;4;медь;;\r\nR5;R4;=;;1;24;1;4;медь;;\r\n"
                  "R6;R5;=;;1;24;1;4;медь;;\r\n",
                  5, C::tcFedFrom, "Питание по кругу из 7 участков: R5 → R6 → R0 → … → R5"},
        FaultCase{"RepeatedName", kSource + kSource, 1, C::tcName, std::string(kRepeatedName)},
        // Letter case, Latin look-alikes (Cyrillic Р, А; Latin P, a) and blanks: both rows fail.
        FaultCase{"LookAlikeName",
                  "ЩР-А 1;;~;1ф;1;220;100;1,5;медь;1;\r\nщP-a1;;~;1ф;1;220;100;1,5;медь;1;\r\n", 0,
                  C::tcName,
                  "Имя «ЩР-А 1» похоже на «щP-a1» (строка 3): различаются только регистр букв, "
                  "пробелы или латинские буквы вместо русских"},
        FaultCase{"LookAlikeOfTheFirst",
                  "ЩР-А 1;;~;1ф;1;220;100;1,5;медь;1;\r\nщP-a1;;~;1ф;1;220;100;1,5;медь;1;\r\n", 1,
                  C::tcName,
                  "Имя «щP-a1» похоже на «ЩР-А 1» (строка 2): различаются только регистр букв, "
                  "пробелы или латинские буквы вместо русских"},
        FaultCase{"FeederLooksLikeAName", kSource + "A;s;~;1ф;1;220;100;1,5;медь;1;\r\n", 1,
                  C::tcFedFrom, "Нет участка «s»; есть «S»"},
        FaultCase{"LineBreakInName", "\"Щит\r\nдва\";;~;1ф;1;220;100;1,5;медь;1;\r\n", 0, C::tcName,
                  std::string(kNameLineBreak)},
        FaultCase{"LineBreakInFeeder", kSource + "A;\"S\nT\";~;1ф;1;220;100;1,5;медь;1;\r\n", 1,
                  C::tcFedFrom, std::string(kFeederLineBreak)},
        FaultCase{"DcUnderAc", kSource + "A;S;=;;1;24;10;2,5;медь;;\r\n", 1, C::tcKind,
                  std::string(kDcFromAc)},
        FaultCase{"UnknownKind", "A;;ac/dc;1ф;1;220;100;1,5;медь;1;\r\n", 0, C::tcKind,
                  std::string(kUnknownKind)},
        FaultCase{"LimitOutOfRange", "A;;~;1ф;1;220;100;1,5;медь;1;100\r\n", 0, C::tcLimit,
                  std::string(kBadLimit)},
        FaultCase{"BelowAFailingRow",
                  "S;;~;3ф;10;0;50;16;медь;0,9;\r\nA;S;~;1ф;1;220;100;1,5;медь;1;\r\n"
                  "B;A;~;1ф;1;220;100;1,5;медь;1;\r\n",
                  2, C::tcFedFrom, "Питается через участок с ошибкой «S»"}));

// Each row right under its feeder, whatever the file's order; a row in a loop starts a tree of
// its own. A long path keeps its ends and says how many sections lie between.
TEST(TableTree, OrdersRowsDepthFirstAndShortensLongPaths) {
  const std::string row = ";=;;1;24;1;4;медь;;\r\n";
  std::string csv = "R0;" + row + "B;" + row;
  for (int i = 1; i <= 9; ++i) csv += "R" + std::to_string(i) + ";R" + std::to_string(i - 1) + row;
  csv += "A1;R0" + row + "X;Y" + row + "Y;X" + row + "Z;X" + row;
  const ComputedTable computed(Csv(csv));
  const TTableTree& tree = computed.Tree;
  EXPECT_EQ(tree.Order(), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 12, 14, 13}));
  EXPECT_EQ(tree.Node(10).Depth, 9);
  EXPECT_EQ(tree.Node(14).Depth, 1);
  EXPECT_EQ(tree.PathText(7), "R0 → R1 → R2 → R3 → R4 → R5 → R6");
  EXPECT_EQ(tree.PathText(8), "R0 → R1 → R2 → … 2 участка … → R5 → R6 → R7");
  EXPECT_EQ(tree.PathText(10), "R0 → R1 → R2 → … 4 участка … → R7 → R8 → R9");
  EXPECT_EQ(tree.PathText(14), "");
}

// The smallest section keeps the row and all below it within, and the item before it does not:
// checked by computing the table again with each answer put in.
TEST(TableComputation, FindsTheSmallestSectionThatKeepsEveryRowBelowWithin) {
  const ComputedTable computed(Csv(kThreeLevels), "2");
  const auto allWithin = [&](std::size_t row, std::string_view section) {
    TSectionTable changed = computed.Table;
    changed.Rows[row].Text(C::tcSection) = std::string(section);
    std::string csv(kHeader);
    for (const TSectionRow& r : changed.Rows) {
      for (int c = 0; c < kTableColumnCount; ++c) {
        csv += r.Texts[static_cast<std::size_t>(c)];
        csv += c + 1 < kTableColumnCount ? ";" : "\r\n";
      }
    }
    const ComputedTable again(csv, "2");
    std::vector<std::size_t> below{row};
    for (std::size_t i = 0; i < below.size(); ++i) {
      for (const int child : again.Tree.Children(static_cast<int>(below[i]))) {
        below.push_back(static_cast<std::size_t>(child));
      }
    }
    for (const std::size_t r : below) {
      if (again.Row(r).Status != TRowStatus::rsWithin) return false;
    }
    return true;
  };
  int larger = 0;
  for (std::size_t i = 0; i < computed.Table.Rows.size(); ++i) {
    const std::string& smallest = computed.Row(i).SmallestText;
    SCOPED_TRACE(computed.Table.Rows[i].Text(C::tcName) + " " + smallest);
    if (smallest == kNoSection) {
      EXPECT_FALSE(allWithin(i, kCrossSections.back()));
      continue;
    }
    std::size_t item = 0;
    while (kCrossSections[item] != smallest) ++item;
    EXPECT_TRUE(allWithin(i, smallest));
    if (item > 0) {
      EXPECT_FALSE(allWithin(i, kCrossSections[item - 1]));
    }
    larger += StrToFloat(smallest) > StrToFloat(computed.Table.Rows[i].Text(C::tcSection));
  }
  EXPECT_GT(larger, 0) << "no row needs a larger section at this limit";
}

// Trees of every shape, chains as deep as the rows, negative lengths (whose drops are negative)
// and tight limits of their own: each row's smallest section against the definition, every row
// below added again from the trial, one by one.
class RandomTrees : public testing::TestWithParam<unsigned> {};

std::string RandomTable(unsigned seed) {
  unsigned state = seed * 2654435761u + 1;
  const auto next = [&state](unsigned below) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % below;
  };
  const unsigned rows = 2 + next(40);
  const unsigned chainEvery = 1 + next(3);  // 1: one chain; larger: bushier
  constexpr const char* kSections[] = {"1,5", "2,5", "4", "10", "0,5", "-6"};
  constexpr const char* kLimits[] = {"", "", "1", "2,5", "7,5", "0,3"};
  std::string csv;
  for (unsigned i = 0; i < rows; ++i) {
    const std::string feeder =
        i == 0 || next(8) == 0 ? "" : "R" + std::to_string(chainEvery == 1 ? i - 1 : next(i));
    const std::string length = (next(7) == 0 ? "-" : "") + std::to_string(1 + next(60));
    csv += "R" + std::to_string(i) + ';' + feeder + ";~;1ф;" + std::to_string(1 + next(9)) +
           ";220;" + length + ';' + kSections[next(6)] + ";медь;0,9;" + kLimits[next(6)] + "\r\n";
  }
  return csv;
}

TEST_P(RandomTrees, GiveTheSmallestSectionOfTheDefinition) {
  const ComputedTable computed(Csv(RandomTable(GetParam())), "3");
  const auto limit = [&](std::size_t row) {
    const std::string& own = computed.Table.Rows[row].Text(C::tcLimit);
    return *ReadTableLimit(own.empty() ? "3" : own);
  };
  const auto keptBelow = [&](std::size_t top, double topSum) {
    std::vector<std::pair<std::size_t, double>> pending{{top, topSum}};
    while (!pending.empty()) {
      const auto [row, sum] = pending.back();
      pending.pop_back();
      for (const int child : computed.Tree.Children(static_cast<int>(row))) {
        const TRowResult& below = computed.Row(static_cast<std::size_t>(child));
        if (!below.HasSum) continue;
        double childSum = 0;
        try {
          childSum = StoreDouble(Extended{sum} + Extended{below.Own.Results.DropFraction});
        } catch (const EPlatformError&) {
          return false;
        }
        if (!limit(static_cast<std::size_t>(child)).Admits(childSum)) return false;
        pending.emplace_back(static_cast<std::size_t>(child), childSum);
      }
    }
    return true;
  };
  SetDecimalSeparator(U',');
  for (std::size_t i = 0; i < computed.Table.Rows.size(); ++i) {
    const TRowResult& row = computed.Row(i);
    if (!row.HasSum) continue;
    const double above =
        row.Parent >= 0 ? computed.Row(static_cast<std::size_t>(row.Parent)).SumFraction : 0;
    std::string expected(kNoSection);
    for (const std::string_view section : kCrossSections) {
      const TTrial trial = TrySection(row.Own.Inputs, section, *TDropLimit::FromText("99"));
      if (trial.Verdict == TVerdict::vdFailed) continue;
      const double sum = StoreDouble(Extended{above} + Extended{trial.Results.DropFraction});
      if (limit(i).Admits(sum) && keptBelow(i, sum)) {
        expected = section;
        break;
      }
    }
    SCOPED_TRACE(computed.Table.Rows[i].Text(C::tcName));
    EXPECT_EQ(row.SmallestText, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RandomTrees, testing::Range(0u, 60u));

}  // namespace
}  // namespace vd
