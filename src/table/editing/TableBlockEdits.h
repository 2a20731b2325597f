#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "table/SectionTable.h"
#include "table/editing/TableHistory.h"

namespace vd {

// The edits of several cells at once that a view offers from its grid, each one step of the
// document's (SectionTableDocument::SetTexts). Cells are given by shown column (ShownColumns.h);
// `columns` lists them in the view's order from the first one the edit covers (a view may show
// the columns in another order than the table's), result columns among them being skipped by
// Clear and Fill and refusing a paste.

// A block of cells from a spreadsheet's clipboard (a tab between cells, CR LF, LF or CR between
// rows, one line break at its end) over the cells from `row` and columns[0], right and down,
// with rows added at the end where it runs past it. Each cell is taken under its column's rules:
// a number under the column's key rule and the table's number rule (TableNumber.h), a word as
// one of its list's (written as the list writes it), any text no longer than a file's field; an
// empty cell empties. A cell refused refuses the whole paste: Refusal says which and why.
struct TPastedBlock {
  std::vector<TCellText> Cells;
  std::vector<TSectionRow> Appended;
  std::string Refusal;  // empty when the paste is taken
};
TPastedBlock PastedBlock(const TSectionTable& table, int row, std::span<const int> columns,
                         std::string_view text);

// The input cells of rows first to last (Delete): emptied.
std::vector<TCellText> ClearedCells(int first, int last, std::span<const int> columns);

// The input cells of rows first to last take the first row's texts, or a single row the texts of
// the row above it (Ctrl+D, as spreadsheets fill down); none for the first row of the table.
std::vector<TCellText> FilledDownCells(const TSectionTable& table, int first, int last,
                                       std::span<const int> columns);

}  // namespace vd
