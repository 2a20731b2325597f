#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "table/SectionTable.h"
#include "table/editing/SectionTableDocument.h"
#include "table/editing/TableHistory.h"

namespace vd {

// The edits of several cells at once that a view offers from its grid, each one step of the
// document's (SectionTableDocument::SetTexts). Rows are given by the place where the views show
// them (the document's Shown order), and so are the rows a refusal names; cells by shown column
// (ShownColumns.h);
// `columns` lists them in the view's order from the first one the edit covers (a view may show
// the columns in another order than the table's), result columns among them being skipped by
// Clear and Fill and refusing a paste.

// A block of cells from a spreadsheet's clipboard (a tab between cells, CR LF, LF or CR between
// rows, one line break at its end) over the cells from the place and columns[0], right and down
// as shown, with rows added at the end of the file where it runs past the last row shown. Each cell
// is taken under its column's rules: a number under the column's key rule and the table's number
// rule (TableNumber.h), a word as one of its list's (written as the list writes it), any text no
// longer than a file's field; an empty cell empties. A cell refused refuses the whole paste:
// Refusal says which and why.
struct TPastedBlock {
  std::vector<TCellText> Cells;
  std::vector<TSectionRow> Appended;
  std::string Refusal;  // empty when the paste is taken
};
TPastedBlock PastedBlock(const TSectionTableDocument& document, int place,
                         std::span<const int> columns, std::string_view text);

// The input cells of the rows shown from first to last (Delete): emptied.
std::vector<TCellText> ClearedCells(const TSectionTableDocument& document, int first, int last,
                                    std::span<const int> columns);

// The input cells of the rows shown from first to last take the first one's texts, or a single
// row the texts of the row shown above it (Ctrl+D, as spreadsheets fill down); none for the first
// row shown.
std::vector<TCellText> FilledDownCells(const TSectionTableDocument& document, int first, int last,
                                       std::span<const int> columns);

}  // namespace vd
