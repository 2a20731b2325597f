// A feeder's power left empty: Кс × the sum of the powers of the rows it feeds.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "ScriptedWindow.h"
#include "TableFixture.h"
#include "calc/CalcState.h"
#include "calc/CalculationRequest.h"
#include "platform/number/FloatMath.h"
#include "platform/number/NumberText.h"
#include "table/TableMessages.h"
#include "table/compute/DerivedPower.h"
#include "table/compute/RowWords.h"
#include "table/editing/RowInMainWindow.h"
#include "table/editing/ShownColumns.h"
#include "table/output/TableFormats.h"

namespace vd {
namespace {

using C = TTableColumn;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The fixture's columns and Кс after them.
std::string WithFactor(std::string_view rows) {
  return std::string(kHeader.substr(0, kHeader.size() - 2)) + ";Кс\r\n" + std::string(rows);
}

// Three levels: the input and a board derive their powers, a second board's is typed over the
// sum of what it feeds; single-phase 220 V and three-phase 380 V loads below one board.
constexpr std::string_view kDerived =
    "Ввод;;~;3ф;;380;60;120;алюминий;0,9;;0,9\r\n"
    "ЩР;Ввод;~;3ф;;380;25;16;медь;0,93;;0,8\r\n"
    "Розетки;ЩР;~;1ф;3,3;220;18,7;4;медь;0,95;;\r\n"
    "Кондиционер;ЩР;~;2ф+N;6,2;380;25;2,5;медь;0,9;;\r\n"
    "Плита;ЩР;~;3ф;9,1;380;15;4;медь;1;;\r\n"
    "ЩО;Ввод;~;3ф;6;380;30;6;медь;1;;\r\n"
    "Свет;ЩО;~;1ф;0,8;220;25,3;1,5;медь;0,95;3;\r\n"
    "Улица;ЩО;~;1ф;0,7;220;40;2,5;медь;0,95;;\r\n";

// The main window given the texts that "В главное окно" puts there.
struct MainWindowRequest {
  MainWindowRequest(const TSectionTable& table, const TTableResult& result, std::size_t row) {
    const TRowInMainWindow held = RowInMainWindow(table, result, static_cast<int>(row), U',');
    for (std::size_t i = 0; i < held.Inputs.Texts.size(); ++i) {
      window.Inputs[i] = held.Inputs.Texts[i];
    }
    window.MaterialIndex = held.Inputs.Material;
    window.Connection = held.Inputs.Connection;
    state.AcMode = held.Inputs.Ac;
    state.PrecisionText = "2";
    CalculationRequest(window, state, kTableNumberFormat);
  }
  TScriptedWindow window;
  TCalcState state;
};

float Single(std::string_view text) { return *TextToSingle(text, kTableNumberFormat); }

// Each sum as the power input stores its figures, added in extended and stored once.
float Sum(std::initializer_list<float> powers) {
  Extended sum;
  for (const float power : powers) sum += Extended{power};
  return StoreSingle(sum);
}
float Times(float factor, float power) { return StoreSingle(Extended{factor} * Extended{power}); }

TEST(DerivedPower, SumsTheTreeAndGivesTheMainWindowsBits) {
  const ComputedTable computed(WithFactor(kDerived));
  ASSERT_EQ(computed.Result.Failed, 0) << computed.Row(0).Error << computed.Row(1).Error;
  const float board = Times(Single("0,8"), Sum({Single("3,3"), Single("6,2"), Single("9,1")}));
  const float input = Times(Single("0,9"), Sum({board, Single("6")}));
  struct Expected {
    std::size_t Row;
    float Design;
    std::string Installed;
  };
  for (const Expected& e :
       {Expected{0, input, PowerText(Sum({board, Single("6")}))}, Expected{1, board, "18,6"},
        Expected{5, Single("6"), "1,5"}, Expected{6, Single("0,8"), ""}}) {
    SCOPED_TRACE(e.Row);
    const TRowResult& row = computed.Row(e.Row);
    EXPECT_TRUE(SameBits(row.Own.Inputs.Power, e.Design));
    EXPECT_EQ(row.DesignText,
              e.Row < 2 ? PowerText(e.Design) : computed.Table.Rows[e.Row].Text(C::tcPower));
    EXPECT_EQ(row.InstalledText, e.Installed);
    EXPECT_EQ(row.DerivedPower, e.Row < 2);
  }
  EXPECT_EQ(computed.Row(1).DesignText, "14,88");
  for (std::size_t i = 0; i < computed.Table.Rows.size(); ++i) {
    SCOPED_TRACE(computed.Table.Rows[i].Text(C::tcName));
    const MainWindowRequest main(computed.Table, computed.Result, i);
    const TRowResult& row = computed.Row(i);
    EXPECT_EQ(main.window.Inputs[0], row.DesignText);
    EXPECT_TRUE(SameBits(main.state.Inputs.Power, row.Own.Inputs.Power));
    EXPECT_TRUE(SameBits(main.state.LineCurrent, row.Own.Results.LineCurrent));
    EXPECT_TRUE(SameBits(main.state.DropFraction, row.Own.Results.DropFraction));
    EXPECT_EQ(main.window.Results[2], row.Own.Texts.Percent);
  }
  // The cell stays empty and shows what the row derived, with what it is made of.
  const TShownColumn& power = ShownColumns()[static_cast<std::size_t>(ShownIndex(C::tcPower))];
  EXPECT_EQ(DerivedCellText(computed.Table.Rows[1], computed.Row(1), power), "14,88");
  EXPECT_EQ(DerivedCellNote(computed.Table.Rows[1], computed.Row(1), power),
            "Кс × ΣP: 0,8 × 18,6 кВт");
  EXPECT_EQ(DerivedCellText(computed.Table.Rows[5], computed.Row(5), power), "");
}

// The shortest text that reads back: a power's own digits, not the Single's long expansion.
TEST(DerivedPower, WritesTheShortestTextThatReadsBack) {
  const struct {
    float Power;
    const char* Text;
  } cases[] = {
      {0.1f, "0,1"},
      {24.5f, "24,5"},
      {16777216.0f, "16777216"},
      {16777218.0f, "16777218"},
      {1e-45f, "0,000000000000000000000000000000000000000000001"},
      {3.4028235e38f, "340282350000000000000000000000000000000"},
      {0.3f * 7.0f, "2,1000001"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PowerText(c.Power), c.Text);
  }
  // A sweep of Singles over their range, subnormals included: each text reads back.
  for (std::uint32_t bits = 0x00000001; bits < 0x7F800000; bits += 0x00012345) {
    float power;
    std::memcpy(&power, &bits, sizeof power);
    const std::string text = PowerText(power);
    ASSERT_TRUE(SameBits(*TextToSingle(text, kTableNumberFormat), power)) << text;
  }
}

// Кс: empty 1; above 0 and at most 1 as typed; any other text, or one that no derived power
// takes, is the row's fault under Кс.
TEST(DerivedPower, TakesAFactorAboveZeroUpToOne) {
  const struct {
    const char* Factor;
    const char* Board;  // the board's power
    std::string_view Fault;
  } cases[] = {
      {"1", "", ""},
      {"1,000", "", ""},
      {"0,0001", "", ""},
      {"1,0000000001", "", kBadDemandFactor},
      {"0", "", kBadDemandFactor},
      {"0,0", "", kBadDemandFactor},
      {"0,00000000000000000000000000000000000000000000000001", "", kBadDemandFactor},
      {"-0,5", "", kBadDemandFactor},
      {"1e-1", "", kBadDemandFactor},
      {"01", "", kBadDemandFactor},
      {"x", "", kBadDemandFactor},
      {"0,8", "5", kDemandWithTypedPower},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Factor);
    const ComputedTable computed(WithFactor(std::string("ЩР;;~;3ф;") + c.Board +
                                            ";380;25;16;медь;0,9;;" + c.Factor +
                                            "\r\nA;ЩР;~;1ф;2;220;10;2,5;медь;1;;\r\n"));
    const TRowResult& board = computed.Row(0);
    EXPECT_EQ(board.Error, c.Fault);
    if (!c.Fault.empty()) {
      EXPECT_EQ(board.ErrorColumn, C::tcDemandFactor);
    }
  }
  EXPECT_EQ(ComputedTable(WithFactor("ЩР;;~;3ф;;380;25;16;медь;0,9;;1\r\n"
                                     "A;ЩР;~;1ф;2;220;10;2,5;медь;1;;\r\n"))
                .Row(0)
                .DesignText,
            "2");
  // A final circuit has nothing to sum: its Кс is a fault, its empty power the main window's.
  const ComputedTable last(
      WithFactor("A;;~;1ф;;220;10;2,5;медь;1;;0,5\r\nB;;~;1ф;;220;10;2,5;медь;1;;\r\n"));
  EXPECT_EQ(last.Row(0).Error, kDemandOnFinalCircuit);
  EXPECT_EQ(last.Row(0).ErrorColumn, C::tcDemandFactor);
  EXPECT_EQ(last.Row(1).ErrorColumn, C::tcPower);
  EXPECT_FALSE(last.Row(1).DerivedPower);
}

// A typed power stands, whatever the rows below sum to; the sum is still shown.
TEST(DerivedPower, ATypedPowerOverridesTheSum) {
  const ComputedTable computed(
      WithFactor("ЩР;;~;3ф;30;380;25;16;медь;0,9;;\r\n"
                 "A;ЩР;~;1ф;2;220;10;2,5;медь;1;;\r\n"
                 "B;ЩР;~;3ф;5,5;380;10;2,5;медь;1;;\r\n"));
  const TRowResult& board = computed.Row(0);
  EXPECT_FALSE(board.DerivedPower);
  EXPECT_EQ(board.DesignText, "30");
  EXPECT_EQ(board.InstalledText, "7,5");
  EXPECT_TRUE(SameBits(board.Own.Inputs.Power, 30.0f));
}

// A loop and the faults below a feeder stop the sum as they stop the drop's, named by the feeder.
TEST(DerivedPower, StopsAtALoopAndBelowAFailingRow) {
  const ComputedTable loop(
      WithFactor("A;B;~;3ф;;380;25;16;медь;0,9;;\r\n"
                 "B;A;~;3ф;;380;25;16;медь;0,9;;\r\n"
                 "C;A;~;1ф;1;220;10;2,5;медь;1;;\r\n"));
  EXPECT_EQ(loop.Row(0).ErrorColumn, C::tcFedFrom);
  EXPECT_EQ(loop.Row(1).ErrorColumn, C::tcFedFrom);
  EXPECT_EQ(loop.Row(0).InstalledText, "");
  EXPECT_EQ(loop.Result.Failed, 3);

  const std::string failing = std::string(kFailingFedRow) + " «Плохой»";
  const ComputedTable below(
      WithFactor("Ввод;;~;3ф;;380;25;16;медь;0,9;;\r\n"
                 "ЩР;Ввод;~;3ф;;380;25;16;медь;0,9;;0,7\r\n"
                 "Хороший;ЩР;~;1ф;1;220;10;2,5;медь;1;;\r\n"
                 "Плохой;ЩР;~;1ф;1;0;10;2,5;медь;1;;\r\n"
                 "ЩПТ;Ввод;=;;1;24;3;25;медь;;;\r\n"
                 "ЩО;;~;3ф;6;380;30;6;медь;1;;\r\n"
                 "Свет;ЩО;~;1ф;0,8;220;25;1,5;медь;1;;\r\n"));
  EXPECT_EQ(below.Row(3).ErrorColumn, C::tcVoltage);
  for (const std::size_t board : {0u, 1u}) {
    EXPECT_EQ(below.Row(board).Error, failing);
    EXPECT_EQ(below.Row(board).ErrorColumn, C::tcPower);
  }
  EXPECT_EQ(below.Row(2).Error, std::string(kFailingFeeder) + " «Плохой»");
  EXPECT_EQ(below.Row(4).Error, kDcFromAc);
  EXPECT_EQ(below.Row(5).DesignText, "6");
  EXPECT_EQ(below.Row(5).InstalledText, "0,8");
  EXPECT_EQ(below.Result.Failed, 5);

  // The DC row alone below: the board names it.
  const ComputedTable dc(
      WithFactor("Ввод;;~;3ф;;380;25;16;медь;0,9;;\r\n"
                 "ЩПТ;Ввод;=;;1;24;3;25;медь;;;\r\n"));
  EXPECT_EQ(dc.Row(0).Error, std::string(kFailingFedRow) + " «ЩПТ»");
}

// Written, the derived power goes into the result column and the power cell stays empty, so that
// the file read back derives it again.
TEST(DerivedPower, TheInputStaysEmptyInAWrittenFile) {
  const ComputedTable first(WithFactor(kDerived));
  const std::string written = TableCsv(first.Table, first.Result, first.Tree);
  EXPECT_NE(written.find("ЩР;Ввод;~;3ф;;380;25;16;медь;0,93;;0,8;;;;;18,6;14,88;"),
            std::string::npos)
      << written;
  const ComputedTable second(written);
  EXPECT_EQ(second.Table.Rows[1].Text(C::tcPower), "");
  EXPECT_EQ(second.Row(1).DesignText, "14,88");
  EXPECT_EQ(TableCsv(second.Table, second.Result, second.Tree), written);
  const std::string json = TableJson(first.Table, first.Result, first.Tree);
  EXPECT_NE(json.find("\"power_kw\":\"\",\"voltage_v\":\"380\""), std::string::npos);
  EXPECT_NE(json.find("\"installed_kw\":18.6,\"design_kw\":14.88"), std::string::npos) << json;
}

}  // namespace
}  // namespace vd
