// A table's row in the main window: which requests are the row's, and what the check then says.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "SeparatorScope.h"
#include "TableFixture.h"
#include "table/editing/HeldTableRow.h"
#include "table/editing/RowInMainWindow.h"
#include "table/output/RowCheckTexts.h"

namespace vd {
namespace {

std::size_t RowNamed(const ComputedTable& computed, std::string_view name) {
  for (std::size_t i = 0; i < computed.Table.Rows.size(); ++i) {
    if (computed.Table.Rows[i].Text(TTableColumn::tcName) == name) return i;
  }
  throw std::logic_error("no row " + std::string(name));
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced(text);
  replaced.replace(replaced.find(from), from.size(), to);
  return replaced;
}

// The request the main window completes with the row's inputs.
TCheckedRequest RequestOf(const TRowInMainWindow& row) {
  TCheckedRequest request;
  request.Inputs = row.Result.Own.Inputs;
  request.Results = row.Result.Own.Results;
  request.PowerText = row.Inputs.Texts[0];
  request.VoltageText = row.Inputs.Texts[1];
  request.LengthText = row.Inputs.Texts[2];
  request.SectionText = row.Inputs.Texts[3];
  request.CosPhiText = row.Inputs.Texts[4];
  request.PrecisionText = "2";
  return request;
}

TEST(RowInMainWindow, TellsTheRowAsTheTableDoes) {
  const ComputedTable computed(Csv(kThreeLevels));
  const std::size_t light = RowNamed(computed, "Свет");
  TRowInMainWindow row =
      RowInMainWindow(computed.Table, computed.Result, static_cast<int>(light), U'.');
  row.TableName = "a.csv";
  EXPECT_EQ(row.FedFrom, "ЩО");
  EXPECT_EQ(row.Inputs.Texts[2], "25.3");  // the main window's separator
  EXPECT_EQ(row.RowsBelow, 0);
  EXPECT_TRUE(row.OwnLimit);
  const TCheckedRequest request = RequestOf(row);
  // The verdict is the drop from the source against the row's own 3 %, as in the table.
  EXPECT_EQ(RowVerdictText(row, "2"), "потеря от источника " + computed.Row(light).SumText +
                                          " % не превышает допустимую для участка 3 %");
  // The table writes 1,5 mm², the main window's separator is a full stop here.
  EXPECT_EQ(RowSmallestText(row), "1.5 мм² — для участка по потере (нагрев не проверен)");
  EXPECT_EQ(computed.Row(light).SmallestText, "1,5");
  EXPECT_EQ(
      RowInputsText(row, request).rfind("участок таблицы «Свет» (a.csv), питается от «ЩО»: ", 0),
      0u);

  const std::size_t board = RowNamed(computed, "ЩР");
  const TRowInMainWindow feeder =
      RowInMainWindow(computed.Table, computed.Result, static_cast<int>(board), U',');
  EXPECT_EQ(feeder.RowsBelow, 2);
  EXPECT_FALSE(feeder.OwnLimit);
  EXPECT_EQ(RowSmallestText(feeder),
            computed.Row(board).SmallestText +
                " мм² — для участка и участков, что он питает (2) по потере (нагрев не проверен)");
  EXPECT_NE(RowVerdictText(feeder, "2").find("допустимую по таблице 5 %"), std::string::npos);
}

// A row checked by heating tells its own section's check in the main window's separator, each
// criterion's first section and the one that decides; the report has the heating's line.
TEST(RowInMainWindow, TellsTheRowsHeatingAndTheCriterionThatDecides) {
  const ComputedTable computed(
      "Участок;Род тока;Подключение нагрузки;Мощность нагрузки (кВт);Напряжение сети (В);"
      "Длина участка сети (м);Сечение провода (мм. кв.);Материал провода;Cos ф;Прокладка\r\n"
      "Плита;~;1ф;5,2;220;10;1,5;медь;1;2 провода в трубе\r\n");
  const SeparatorScope users(U'.');
  const TRowInMainWindow row = RowInMainWindow(computed.Table, computed.Result, 0, U'.');
  const TCheckedRequest request = RequestOf(row);
  EXPECT_EQ(RowHeatingText(row, request),
            "нагрев: ток 23.04 А, допустимый 19 А (табл. 1.3.4, 2 провода в трубе), аппарат 25 А "
            "— превышает: ток 23.04 А больше допустимого 19 А");
  EXPECT_EQ(RowSmallestText(row),
            "2.5 мм² — для участка: по потере 1.5 мм², по нагреву 2.5 мм² (определяет нагрев)");
  EXPECT_NE(RowCheckReport(row, request).find("Нагрев: ток 23.04 А, допустимый 19 А"),
            std::string::npos);
}

TEST(RowInMainWindow, AFailingRowTellsItsFault) {
  const ComputedTable computed(Csv("А;Нет;~;1ф;1;220;10;1,5;медь;1;\r\n"));
  const TRowInMainWindow row = RowInMainWindow(computed.Table, computed.Result, 0, U',');
  EXPECT_EQ(RowVerdictText(row, "2"), "ошибка в таблице: Нет участка «Нет»");
  EXPECT_EQ(RowSmallestText(row), "—");
}

// One change of the request each: only the unchanged request, and for DC whatever the main
// window does not read for DC, is the row's.
TEST(RowInMainWindow, OnlyTheRowsOwnRequestIsTheRows) {
  const ComputedTable computed(Csv(kThreeLevels));
  struct Case {
    const char* name;
    const char* row;
    std::function<void(TCheckedRequest&)> change;
    bool isRow;
  };
  const Case cases[] = {
      {"unchanged", "Свет", [](TCheckedRequest&) {}, true},
      {"length", "Свет", [](TCheckedRequest& r) { r.LengthText = "25,4"; }, false},
      {"power written otherwise", "Свет", [](TCheckedRequest& r) { r.PowerText = "0,80"; }, false},
      {"section", "Свет", [](TCheckedRequest& r) { r.SectionText = "2,5"; }, false},
      {"cos φ", "Свет", [](TCheckedRequest& r) { r.CosPhiText = "1"; }, false},
      {"material", "Свет", [](TCheckedRequest& r) { r.Inputs.MaterialIndex = 1; }, false},
      {"connection", "Свет",
       [](TCheckedRequest& r) { r.Inputs.Connection = TConnection::ctThreePhase; }, false},
      {"kind", "Свет", [](TCheckedRequest& r) { r.Inputs.AcMode = false; }, false},
      {"DC: cos φ unread", "Аварийный свет", [](TCheckedRequest& r) { r.CosPhiText = "0,5"; },
       true},
      {"DC: connection unread", "Аварийный свет",
       [](TCheckedRequest& r) { r.Inputs.Connection = TConnection::ctThreePhase; }, true},
      {"DC: voltage", "Аварийный свет", [](TCheckedRequest& r) { r.VoltageText = "12"; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TRowInMainWindow row = RowInMainWindow(computed.Table, computed.Result,
                                                 static_cast<int>(RowNamed(computed, c.row)), U',');
    TCheckedRequest request = RequestOf(row);
    c.change(request);
    EXPECT_EQ(IsRequestOfRow(row, request), c.isRow);
  }
}

// The table computed again: the row takes the new figures while its inputs stay, and is gone
// once they change or the row is.
TEST(RowInMainWindow, FollowsTheTableWhileTheRowPutsTheSameInputs) {
  const ComputedTable before(Csv(kThreeLevels));
  const TRowInMainWindow row = RowInMainWindow(before.Table, before.Result,
                                               static_cast<int>(RowNamed(before, "Свет")), U',');
  // A longer feeder above: the row's own inputs are the same, its sum grows.
  const ComputedTable after(
      Csv(Replaced(kThreeLevels, "ЩО;Ввод;~;3ф;6;380;30", "ЩО;Ввод;~;3ф;6;380;90")));
  const std::optional<TRowInMainWindow> followed = SameRowIn(row, after.Table, after.Result, U',');
  ASSERT_TRUE(followed.has_value());
  EXPECT_GT(followed->Result.SumFraction, row.Result.SumFraction);

  const ComputedTable edited(Csv(Replaced(kThreeLevels, "Свет;ЩО;~;1ph;0,8", "Свет;ЩО;~;1ph;0,9")));
  EXPECT_FALSE(SameRowIn(row, edited.Table, edited.Result, U',').has_value());
  const ComputedTable other(Csv("Б;;~;1ф;1;220;10;1,5;медь;1;\r\n"));
  EXPECT_FALSE(SameRowIn(row, other.Table, other.Result, U',').has_value());
}

// A shell's held row: the first other request forgets it for good; only its own table follows it.
TEST(HeldTableRow, IsForgottenAtTheFirstOtherRequestAndFollowsItsOwnTable) {
  const ComputedTable computed(Csv(kThreeLevels));
  const TRowInMainWindow row = RowInMainWindow(computed.Table, computed.Result,
                                               static_cast<int>(RowNamed(computed, "Свет")), U',');
  const TCheckedRequest own = RequestOf(row);
  TCheckedRequest other = own;
  other.LengthText = "30";
  const int table = 0;
  const int another = 0;

  THeldTableRow held;
  held.Hold(row, &table);
  EXPECT_NE(held.Completed(own), nullptr);
  EXPECT_FALSE(held.Follow(&another, computed.Table, computed.Result, U','));
  EXPECT_TRUE(held.Follow(&table, computed.Table, computed.Result, U','));
  EXPECT_NE(held.RowOf(own), nullptr);
  EXPECT_EQ(held.Completed(other), nullptr);
  EXPECT_EQ(held.Completed(own), nullptr);  // typed back: not taken up again

  // A table that went leaves the row as it was, followed by nothing.
  held.Hold(row, &table);
  held.Release(&table);
  EXPECT_FALSE(held.Follow(&table, computed.Table, computed.Result, U','));
  EXPECT_NE(held.RowOf(own), nullptr);
}

}  // namespace
}  // namespace vd
