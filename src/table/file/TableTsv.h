#pragma once

#include <span>
#include <string>

#include "table/SectionTable.h"
#include "table/compute/TableResult.h"
#include "table/compute/TableTree.h"

namespace vd {

// The table as a spreadsheet takes it from the clipboard: one line per row after the header
// line, the input columns, the user's own columns, then the result columns (without the path), a
// tab between fields. Tabs and line breaks inside a text become blanks, since a spreadsheet would
// split there, and a text that would paste as a formula is guarded (FormulaGuard.h).
std::string TableTsv(const TSectionTable& table, const TTableResult& result,
                     const TTableTree& tree);
// The same with the rows in the given order, as a view shows them.
std::string TableTsv(const TSectionTable& table, const TTableResult& result, const TTableTree& tree,
                     std::span<const int> rows);

}  // namespace vd
