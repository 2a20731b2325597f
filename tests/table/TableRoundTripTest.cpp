#include <gtest/gtest.h>

#include <string>

#include "TableFixture.h"
#include "table/TableFormats.h"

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

}  // namespace
}  // namespace vd
