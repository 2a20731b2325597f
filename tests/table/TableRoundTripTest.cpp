#include <gtest/gtest.h>

#include <string>

#include "TableFixture.h"
#include "table/editing/SectionTableDocument.h"
#include "table/file/CsvReader.h"
#include "table/file/TableFileError.h"
#include "table/file/TableTsv.h"
#include "table/output/TableFormats.h"

namespace vd {
namespace {

// A table written out and read back is the same table, and writes the same file again: names
// that need quotes, a fault, the results of the first run that the second one passes over, and
// the kind "=", which is written as its word so that spreadsheets take no formula.
TEST(TableRoundTrip, ReadsBackTheTableItWrote) {
  const std::string bytes = Csv(kThreeLevels) +
                            "\"Щит \"\"А\"\"; 2\";ЩР;~;1ф;1;220;10;2.5;медь;1;\r\n"
                            "Без сети;;~;1ф;1;0;10;2,5;медь;1;\r\n";
  const ComputedTable first(bytes);
  const std::string written = TableCsv(first.Table, first.Result, first.Tree);
  const ComputedTable second(written);

  ASSERT_EQ(second.Table.Rows.size(), first.Table.Rows.size());
  for (std::size_t i = 0; i < first.Table.Rows.size(); ++i) {
    for (int c = 0; c < kTableColumnCount; ++c) {
      const auto column = static_cast<TTableColumn>(c);
      EXPECT_EQ(second.Table.Rows[i].Text(column),
                WrittenText(column, first.Table.Rows[i].Text(column)));
    }
  }
  EXPECT_EQ(second.Table.Rows[6].Text(TTableColumn::tcKind), "постоянный");
  EXPECT_EQ(TableCsv(second.Table, second.Result, second.Tree), written);
  EXPECT_EQ(first.Table.Rows[8].Text(TTableColumn::tcName), "Щит \"А\"; 2");
  EXPECT_EQ(first.Result.Failed, 1);
}

// Texts a spreadsheet would take for formulas, in names, feeders and the user's own columns, as
// a view holds them: no written cell, in the CSV or the copied tab-separated text, starts a
// formula, and the CSV reads back to the same texts, apostrophes of the user's own included.
TEST(TableRoundTrip, GuardsFormulasAndReadsTheNamesBack) {
  const std::vector<std::string> names{"=1+1",
                                       "+7",
                                       "-A",
                                       "@SUM(1;2)",
                                       "'=x",
                                       "''-y",
                                       "'ok",
                                       "=HYPERLINK(\"http://x\";\"y\")",
                                       "-" + std::string(kMaxFieldCharacters - 1, 'x')};
  TSectionTable table;
  // Enough commas in a column's name to outnumber the separators of the header line.
  table.OtherColumns = {"=Примечание" + std::string(30, ',') + "\t"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    TSectionRow row;
    row.Texts = {names[i], i == 0 ? "" : names[0], "~", "1ф", "1", "220", "10", "2,5", "медь", "1",
                 ""};
    row.Other = {names[i]};
    table.Rows.push_back(row);
  }
  const TTableTree tree(table);
  const TTableResult result = ComputeTable(table, tree, TTableSettings{*ReadTableLimit("5"), "2"});
  EXPECT_EQ(result.Failed, 0);
  const std::string written = TableCsv(table, result, tree);
  const ComputedTable second(written);
  ASSERT_EQ(second.Table.Rows.size(), names.size());
  EXPECT_EQ(second.Table.OtherColumns, table.OtherColumns);
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(second.Table.Rows[i].Text(TTableColumn::tcName), names[i]);
    EXPECT_EQ(second.Table.Rows[i].Text(TTableColumn::tcFedFrom), i == 0 ? "" : names[0]);
    EXPECT_EQ(second.Table.Rows[i].Other, std::vector<std::string>{names[i]});
  }
  EXPECT_EQ(TableCsv(second.Table, second.Result, second.Tree), written);

  const auto startsFormula = [](std::string_view cell) {
    return !cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string::npos;
  };
  for (const std::string& cell : std::vector<std::string>{names[0], names[2], names[5]}) {
    for (const std::string before : {";", "\n", ";\"", "\n\""}) {
      EXPECT_EQ(written.find(before + cell), std::string::npos) << before << cell;
    }
  }
  const std::string copied = TableTsv(table, result, tree);
  std::size_t start = 0;
  for (std::size_t end = 0; end <= copied.size(); ++end) {
    if (end < copied.size() && copied[end] != '\t' && copied[end] != '\n') continue;
    const std::string_view cell = std::string_view(copied).substr(start, end - start);
    EXPECT_FALSE(startsFormula(cell)) << cell;
    start = end + 1;
  }
  EXPECT_NE(copied.find("\t'=1+1\t"), std::string::npos);
}

// The user's own columns follow their rows through the table's edits and are written back in
// their order, between the inputs and the results; the results of the earlier run are not
// written twice. A text typed with blanks around it is taken as the file would give it back.
TEST(TableRoundTrip, KeepsTheUsersOwnColumnsThroughEdits) {
  const std::string header(kHeader.substr(0, kHeader.size() - 2));
  TSectionTableDocument document(TTableSettings{*ReadTableLimit("5"), "2"});
  document.SetTable(ReadSectionTable(header + ";Примечание;Ток (А);Марка кабеля\r\n" +
                                     "A;;~;1ф;1;220;10;2,5;медь;1;;первый;9;ВВГ\r\n"
                                     "B;;~;1ф;1;220;10;2,5;медь;1;;второй\r\n"));
  document.SwapWithNext(0);
  document.Insert(1, TSectionRow{});
  document.SetText(1, TTableColumn::tcName, " C\t");
  const std::vector<TCsvRecord> records =
      ReadCsv(TableCsv(document.Table(), document.Result(), document.Tree())).Records;
  ASSERT_EQ(records.size(), 4u);
  const auto fields = [&](std::size_t r, std::size_t from, std::size_t count) {
    return std::vector<std::string>(records[r].Fields.begin() + static_cast<long>(from),
                                    records[r].Fields.begin() + static_cast<long>(from + count));
  };
  constexpr std::size_t kOwn = kTableColumnCount;
  constexpr std::size_t kCurrent = kOwn + 2 + static_cast<std::size_t>(TResultColumn::rcCurrent);
  EXPECT_EQ(fields(0, kOwn, 2), (std::vector<std::string>{"Примечание", "Марка кабеля"}));
  EXPECT_EQ(fields(0, kCurrent, 1), std::vector<std::string>{"Ток (А)"});
  EXPECT_EQ(records[0].Fields.size(), std::size_t{kTableColumnCount + 2 + kResultColumnCount});
  EXPECT_EQ(fields(1, 0, 1), std::vector<std::string>{"B"});
  EXPECT_EQ(fields(2, 0, 1), std::vector<std::string>{"C"});
  EXPECT_EQ(fields(1, kOwn, 2), (std::vector<std::string>{"второй", ""}));
  EXPECT_EQ(fields(2, kOwn, 2), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(fields(3, kOwn, 2), (std::vector<std::string>{"первый", "ВВГ"}));
  EXPECT_EQ(fields(3, kCurrent, 1), std::vector<std::string>{"4,53"});
}

}  // namespace
}  // namespace vd
