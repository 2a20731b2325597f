#pragma once

#include <array>
#include <string>
#include <vector>

#include "table/TableColumns.h"

namespace vd {

// One section as the file gives it: its texts by input column. Names and words are taken
// without the blanks around them; number texts as they stand, a decimal point turned into the
// comma where the file's separator is not the comma.
struct TSectionRow {
  long Line = 0;  // where the row starts in the file
  std::array<std::string, kTableColumnCount> Texts;

  const std::string& Text(TTableColumn column) const { return Texts[Index(column)]; }
  std::string& Text(TTableColumn column) { return Texts[Index(column)]; }
};

struct TSectionTable {
  std::vector<TSectionRow> Rows;
};

}  // namespace vd
