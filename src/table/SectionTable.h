#pragma once

#include <array>
#include <string>
#include <vector>

#include "table/TableColumns.h"

namespace vd {

// One section as the file gives it: its texts by input column, trimmed of the blanks and tabs
// around them, a number's decimal point turned into the comma. The fields of the columns that
// the table does not know are kept as they came, to be written back.
struct TSectionRow {
  long Line = 0;  // where the row starts in the file
  std::array<std::string, kTableColumnCount> Texts;
  // By TSectionTable::OtherColumns; fewer where the file's line ended early (empty fields).
  std::vector<std::string> Other;

  const std::string& Text(TTableColumn column) const { return Texts[Index(column)]; }
  std::string& Text(TTableColumn column) { return Texts[Index(column)]; }
};

struct TSectionTable {
  std::vector<TSectionRow> Rows;
  // The header fields of the user's own columns, neither inputs nor results, in the file's order.
  std::vector<std::string> OtherColumns;
};

}  // namespace vd
