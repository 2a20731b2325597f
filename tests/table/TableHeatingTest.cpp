#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "TableFixture.h"
#include "calc/CrossSections.h"
#include "calc/DropSelection.h"
#include "sizing/HeatingRule.h"
#include "table/TableMessages.h"
#include "table/editing/ShownColumns.h"
#include "table/output/TableFormats.h"
#include "table/output/TableTexts.h"

namespace vd {
namespace {

using C = TTableColumn;
using R = TResultColumn;

// The small tables' header with the columns that heating is checked by.
std::string HeatingCsv(std::string_view rows) {
  std::string csv(kHeader.substr(0, kHeader.size() - 2));
  csv += ";Прокладка;Температура среды (°C);Поправочный коэффициент;Аппарат защиты (А)\r\n";
  return csv + std::string(rows);
}

std::string Cell(const ComputedTable& computed, std::size_t row, R column) {
  return ResultText(computed.Result, computed.Tree, static_cast<int>(row), column);
}

std::size_t ListIndex(std::string_view section) {
  for (std::size_t k = 0; k < kCrossSections.size(); ++k) {
    if (kCrossSections[k] == section) return k;
  }
  return kCrossSections.size();
}

// Each row alone, fed from the source, with the limit of 5 %: its own section checked with its own
// current, and the smallest section by the drop and by heating, with the criterion that decides.
TEST(TableHeating, ChecksTheOwnSectionAndChoosesTheSmallestByEveryCriterion) {
  struct Case {
    const char* Name;
    const char* Texts;  // from the kind on
    const char* Heating;
    const char* Reason;
    const char* Permissible;
    const char* Device;
    const char* Smallest;
    const char* Decided;
    TRowStatus Status;
  };
  const auto exceeds = TRowStatus::rsExceeds;
  const auto within = TRowStatus::rsWithin;
  const Case cases[] = {
      {"decided by heating", "~;1ф;5,2;220;10;1,5;медь;1;;2 провода в трубе;;;", "превышает",
       "ток 23,04 А больше допустимого 19 А", "19", "25", "2,5", "нагрев", exceeds},
      {"decided by the drop", "~;1ф;2;220;100;1,5;медь;1;;открыто;;;", "в пределах", "", "23", "10",
       "4", "потеря", exceeds},
      {"decided by both", "~;1ф;0,8;220;25;1,5;медь;1;;2 провода в трубе;;;", "в пределах", "",
       "19", "6", "1,5", "потеря и нагрев", within},
      {"a dash of the norm", "~;3ф;10;380;10;185;медь;1;;2 провода в трубе;;;", "превышает",
       "нет допустимого тока для 185 мм² (табл. 1.3.4, 2 провода в трубе)", "", "32", "4", "нагрев",
       exceeds},
      {"aluminium 1,5 is not listed", "~;1ф;1;220;10;1,5;алюминий;1;;открыто;;;", "превышает",
       "нет допустимого тока для 1,5 мм² (табл. 1.3.5, открыто)", "", "6", "2,5", "нагрев",
       exceeds},
      {"a device below the current", "~;1ф;5,2;220;10;4;медь;1;;2 провода в трубе;;;16",
       "превышает", "аппарат 16 А меньше тока 23,41 А", "38", "16", "2,5", "нагрев", exceeds},
      {"a device above Iz", "~;1ф;3;220;10;2,5;медь;1;;3 провода в трубе;;;32", "превышает",
       "аппарат 32 А больше допустимого тока 25 А", "25", "32", "4", "нагрев", exceeds},
      {"a device at Iz", "~;1ф;1;220;10;1,5;медь;1;;открыто;;;23", "в пределах", "", "23", "23",
       "1,5", "потеря и нагрев", within},
      {"past the laying's last figure", "~;3ф;250;380;10;150;медь;1;;2 провода в трубе;;;",
       "превышает", "ток 656,53 А больше допустимого 360 А", "360", "800", "нет", "нагрев",
       exceeds},
      // 42 A × 0,92 (copper by analogy) × 0,79 at +40 °C × 0,9.
      {"warm, derated, four cores",
       "~;3ф;20;380;10;6;медь;1;;кабель четырехжильный в воздухе;40;0,9;", "превышает",
       "ток 52,41 А больше допустимого 27,47 А (табл. 1.3.6, трехжильный × 0,92 по аналогии)",
       "27,47", "63", "35", "нагрев", exceeds},
      {"a section the list has not", "~;1ф;1;220;10;3;медь;1;;открыто;;;", "превышает",
       "нет допустимого тока для 3 мм², такого сечения нет в табл. 1.3.4", "", "6", "1,5",
       "потеря и нагрев", exceeds},
      {"no laying", "~;1ф;0,8;220;25;1,5;медь;1;;;;;", "не проверен", "", "", "", "1,5",
       "потеря (нагрев не проверен)", within},
  };
  std::string rows;
  for (const Case& c : cases) rows += std::string(c.Name) + ";;" + c.Texts + "\r\n";
  const ComputedTable computed(HeatingCsv(rows));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.Name);
    const TRowResult& row = computed.Row(i);
    ASSERT_TRUE(row.HasSum) << row.Error;
    EXPECT_EQ(Cell(computed, i, R::rcHeating), c.Heating);
    EXPECT_EQ(row.Heating.Exceeds() ? row.Heating.Check.Reason : "", c.Reason);
    EXPECT_EQ(Cell(computed, i, R::rcPermissible), c.Permissible);
    EXPECT_EQ(Cell(computed, i, R::rcDevice), c.Device);
    EXPECT_EQ(Cell(computed, i, R::rcSmallestSection), c.Smallest);
    EXPECT_EQ(Cell(computed, i, R::rcDecidedBy), c.Decided);
    EXPECT_EQ(row.Status, c.Status);
    // No section is proposed whose permissible current is below the trial's current there.
    const std::size_t smallest = ListIndex(row.SmallestText);
    if (!row.Heating.Checked() || smallest == kCrossSections.size()) continue;
    const TTrial trial =
        TrySection(row.Own.Inputs, row.SmallestText, *ReadTableLimit("5"), kTableNumberFormat);
    const THeatingCheck there = CheckHeating(trial.Results.LineCurrent, smallest,
                                             *row.Heating.Conditions, "2", kTableNumberFormat);
    ASSERT_TRUE(there.Norm.has_value());
    EXPECT_GE(there.PermissibleAmperes, trial.Results.LineCurrent);
  }
  EXPECT_EQ(SummaryText(computed.Result),
            "12 участков: 3 в пределах, 9 превышают; нагрев не проверен: 1");
  EXPECT_EQ(TableExitStatus(computed.Result), 1);
}

// The rows below decide a feeder's section by the drop while its own heating allows less; a
// row's heating is its own and does not reach the rows it feeds.
TEST(TableHeating, AFeedersSectionKeepsTheRowsBelowWithinAsWell) {
  const std::string feeder = "Щ;;~;3ф;6;380;80;2,5;медь;1;;кабель трехжильный в воздухе;;;\r\n";
  const ComputedTable alone(HeatingCsv(feeder));
  EXPECT_EQ(Cell(alone, 0, R::rcSmallestSection), "1,5");
  EXPECT_EQ(Cell(alone, 0, R::rcDecidedBy), "потеря и нагрев");
  const ComputedTable computed(
      HeatingCsv(feeder + "Розетки;Щ;~;1ф;2;220;30;2,5;медь;1;;2 провода в трубе;;;6\r\n"));
  EXPECT_EQ(Cell(computed, 0, R::rcHeating), "в пределах");
  EXPECT_EQ(Cell(computed, 0, R::rcSmallestSection), "2,5");
  EXPECT_EQ(Cell(computed, 0, R::rcDecidedBy), "потеря");
  EXPECT_EQ(computed.Row(0).Heating.ByHeating, std::optional<std::size_t>{0});
  EXPECT_EQ(computed.Row(0).Status, TRowStatus::rsWithin);
  EXPECT_EQ(Cell(computed, 1, R::rcHeating), "превышает");
  EXPECT_EQ(computed.Row(1).Heating.Check.Reason, "аппарат 6 А меньше тока 8,93 А");
}

TEST(TableHeating, ABadTextIsTheRowsFaultUnderItsColumn) {
  struct Case {
    C Column;
    const char* Text;
    std::string_view Fault;  // empty: taken
  };
  const Case cases[] = {
      {C::tcLaying, "в земле", kUnknownLaying},
      {C::tcLaying, "Кабель Трёхжильный В Земле", {}},
      // Each number column's reader (tests/sizing/HeatingInputsTest), its fault under it.
      {C::tcAmbient, "51", kBadAmbient},
      {C::tcAmbient, "050", {}},
      {C::tcDerating, "1,01", kBadDerating},
      {C::tcDerating, ",5", {}},
      {C::tcDevice, "-16", kBadDevice},
      {C::tcDevice, "16,5", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ColumnNames(c.Column).Russian) + " " + c.Text);
    TSectionTable table = ReadSectionTable(HeatingCsv(
        "Щ;;~;1ф;1;220;10;2,5;медь;1;;открыто;;;\r\nСвет;Щ;~;1ф;1;220;10;2,5;медь;1;;;;;\r\n"));
    table.Rows[0].Text(c.Column) = c.Text;
    const TTableResult result =
        ComputeTable(table, TTableTree(table), TTableSettings{*ReadTableLimit("5"), "2"});
    if (c.Fault.empty()) {
      EXPECT_EQ(result.Failed, 0) << result.Rows[0].Error;
      continue;
    }
    EXPECT_EQ(result.Rows[0].ErrorColumn, c.Column);
    EXPECT_EQ(result.Rows[0].Error, c.Fault);
    EXPECT_EQ(result.Rows[1].Error, "Питается через участок с ошибкой «Щ»");
  }
}

// No rating of the series is above 1600 A: such a current needs a device given.
TEST(TableHeating, ACurrentPastTheSeriesNeedsADeviceGiven) {
  const ComputedTable computed(
      HeatingCsv("A;;~;3ф;1200;380;10;240;медь;1;;открыто;;;\r\n"
                 "B;;~;3ф;1200;380;10;240;медь;1;;открыто;;;2000\r\n"));
  EXPECT_EQ(computed.Row(0).ErrorColumn, C::tcDevice);
  EXPECT_EQ(computed.Row(0).Error, kNoDeviceRating);
  EXPECT_EQ(computed.Row(1).Status, TRowStatus::rsExceeds);
  EXPECT_EQ(computed.Row(1).SmallestText, kNoSection);
}

// A row that gives no laying or temperature takes the settings'; one that gives its own keeps it.
TEST(TableHeating, TheSettingsGiveTheLayingAndTemperatureOfRowsThatGiveNone) {
  const TSectionTable table =
      ReadSectionTable(HeatingCsv("A;;~;1ф;2;220;10;1,5;медь;1;;;;;\r\n"
                                  "B;;~;1ф;2;220;10;1,5;медь;1;;открыто;-5;;\r\n"));
  TTableSettings settings{*ReadTableLimit("5"), "2"};
  settings.DefaultLaying = TLaying::lyTwoInPipe;
  settings.DefaultAmbientC = 40;
  const TTableTree tree(table);
  const TTableResult result = ComputeTable(table, tree, settings);
  // 19 A × 0,79 at +40 °C; 23 A × 1,32 at −5 °C.
  EXPECT_EQ(ResultText(result, tree, 0, R::rcPermissible), "15,01");
  EXPECT_EQ(ResultText(result, tree, 1, R::rcPermissible), "30,36");
  EXPECT_EQ(result.HeatingUnchecked, 0);
  EXPECT_EQ(SummaryText(result), "2 участка: 2 в пределах, 0 превышают");
  EXPECT_NE(TableSettingsLine(settings).find(
                "; прокладка, если участок не указывает своей: 2 провода в трубе; температура "
                "среды: 40 °C"),
            std::string::npos);
}

// What is written reads back to the same texts and is written again byte for byte; a temperature
// below zero stays a number for a spreadsheet.
TEST(TableHeating, AWrittenTableReadsBackTheSame) {
  const ComputedTable computed(
      HeatingCsv("A;;~;1ф;2;220;10;1,5;медь;1;;3 in pipe;-5;0.85;16\r\n"
                 "B;A;~;1ф;2;220;10;1,5;медь;1;;кабель трёхжильный в земле;;;\r\n"));
  const std::string written = TableCsv(computed.Table, computed.Result, computed.Tree);
  EXPECT_NE(written.find("\r\nA;;~;1ф;2;220;10;1,5;медь;1;;;3 in pipe;-5;0,85;16;"),
            std::string::npos);
  const ComputedTable again(written);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(again.Table.Rows[i].Texts, computed.Table.Rows[i].Texts);
  }
  EXPECT_EQ(TableCsv(again.Table, again.Result, again.Tree), written);
}

// Both views take their columns from one description: the inputs' editors and the results after
// the verdict, in the order of the files.
TEST(TableHeating, TheViewsShowTheNewColumns) {
  const auto columns = ShownColumns();
  const TShownColumn& laying = columns[static_cast<std::size_t>(ShownIndex(C::tcLaying))];
  EXPECT_EQ(laying.Editing, TCellEditing::ceWords);
  for (const C column : {C::tcAmbient, C::tcDerating, C::tcDevice}) {
    const TShownColumn& shown = columns[static_cast<std::size_t>(ShownIndex(column))];
    EXPECT_EQ(shown.Editing, TCellEditing::ceText);
    EXPECT_TRUE(shown.KeyRule && shown.AlignRight);
  }
  const int verdict = ShownIndex(R::rcVerdict);
  EXPECT_EQ(ShownIndex(R::rcPermissible), verdict + 1);
  EXPECT_EQ(ShownIndex(R::rcDevice), verdict + 2);
  EXPECT_EQ(ShownIndex(R::rcHeating), verdict + 3);
  EXPECT_EQ(ShownIndex(R::rcSmallestSection), verdict + 4);
  EXPECT_EQ(ShownIndex(R::rcDecidedBy), verdict + 5);
  EXPECT_NE(ShownColumnsJson().find("\"name\":\"Прокладка\",\"english\":\"laying\""),
            std::string::npos);
}

}  // namespace
}  // namespace vd
