#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "TableFixture.h"
#include "table/output/TableCsvWriting.h"
#include "table/output/TableFormats.h"

namespace vd {
namespace {

// Written a few rows at a time, a table gives the bytes it gives in one go: the header once, no
// byte order mark or first line's quoting again at a slice's start, every row once; a slice runs
// out at the last row, and the writing says it is done only there.
TEST(TableCsvWriting, SlicesGiveTheBytesOfOneGo) {
  ComputedTable computed(Csv(kThreeLevels) + "\"Щит, 2\";ЩР;~;1ф;1;220;10;2.5;медь;1;\r\n");
  computed.Table.OtherColumns = {"Примечание, 1"};
  computed.Table.Rows[1].Other = {"a;b"};
  const std::string whole = TableCsv(computed.Table, computed.Result, computed.Tree);
  const std::size_t rows = computed.Table.Rows.size();
  for (const std::size_t slice : {std::size_t{1}, std::size_t{4}, rows, rows + 5}) {
    TTableCsvWriting writing(computed.Table);
    std::size_t steps = 1;
    while (!writing.Write(computed.Table, computed.Result, computed.Tree, slice)) ++steps;
    EXPECT_EQ(steps, (rows + slice - 1) / slice) << slice;
    EXPECT_EQ(writing.Take(), whole) << slice;
  }
  const ComputedTable empty(Csv(""));
  TTableCsvWriting header(empty.Table);
  EXPECT_TRUE(header.Write(empty.Table, empty.Result, empty.Tree, 10));
  EXPECT_EQ(header.Take(), TableCsv(empty.Table, empty.Result, empty.Tree));
}

}  // namespace
}  // namespace vd
