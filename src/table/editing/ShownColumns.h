#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "table/SectionTable.h"
#include "table/TableColumns.h"
#include "table/compute/TableResult.h"

namespace vd {

// How a view edits the cells of a column.
enum class TCellEditing {
  ceNone,     // a result: read only
  ceText,     // typed text, under the column's key rule where it has one
  ceWords,    // one of the column's words, from its list (ColumnItems)
  ceOffered,  // typed text, with the main window's values of the row's kind offered (ColumnItems)
  ceFeeders,  // typed text, with the other rows' names offered (FeederItems)
};

// A column as both views show it, in their order: what it holds, how it is edited, where its
// text stands and how its cells are marked. The views, their copy and their print take their
// columns from here, so that a column added here appears in each of them.
struct TShownColumn {
  TColumnNames Names;
  std::optional<TTableColumn> Input;    // an input column: the cell holds the row's text
  std::optional<TResultColumn> Result;  // a result column: the cell holds ResultText
  TCellEditing Editing = TCellEditing::ceNone;
  bool KeyRule = false;         // typed keys go through the column's rule (TableCellKey)
  bool AlignRight = false;      // a number, set flush right
  bool MarkedByStatus = false;  // its text coloured by the row's status, beside the row's colour
  // Its text coloured by the row's heating alone, in the status's colours (CellMark).
  bool MarkedByHeating = false;
  // An empty cell shows the value the row derived for it (DerivedCellText), set apart from a
  // typed one (in italics) and told by a tooltip (DerivedCellNote); editing starts from empty.
  bool ShowsDerived = false;

  bool IsInput() const noexcept { return Input.has_value(); }
};

// The inputs in the order of a table's file, then the results a view shows (the path is told by
// a row's tooltip, not a column).
std::span<const TShownColumn> ShownColumns() noexcept;
inline int ShownColumnCount() noexcept { return static_cast<int>(ShownColumns().size()); }
// The shown column of an input or result column; -1 for one no view shows.
int ShownIndex(TTableColumn column) noexcept;
int ShownIndex(TResultColumn column) noexcept;

// What an empty cell of a ShowsDerived column shows: the power the row derived, "" for none.
std::string DerivedCellText(const TSectionRow& row, const TRowResult& result,
                            const TShownColumn& column);
// What that value is made of: "Кс × ΣP: 0,8 × 24,5 кВт" (Кс 1 where the row gives none).
std::string DerivedCellNote(const TSectionRow& row, const TRowResult& result,
                            const TShownColumn& column);

// The name of a row's status for a view's style: "within", "exceeds", "error".
std::string_view StatusName(TRowStatus status) noexcept;

// The status whose colour a cell's text takes: the row's own in a column marked by status; in one
// marked by heating, within or exceeding by the row's heating alone, so that a row over its drop
// limit whose wire is within reads so (none where heating is not checked or the row fails); none
// in the other columns.
std::optional<TRowStatus> CellMark(const TShownColumn& column, const TRowResult& row) noexcept;
// The heating's mark of a row (CellMark of a column marked by heating).
std::optional<TRowStatus> HeatingMark(const TRowResult& row) noexcept;

// The shown columns and the table's bounds as one JSON object, for the page's script:
// {"columns":[{"name","english","input","editing","keys","right","marked","heating","derived"}…],
//  "statuses":[…by TRowStatus],"fieldLimit":…,"maxTableBytes":…,"indentStep":…}; "input" is
// the input column's number in the table (the rows' texts are sent by it) or -1 for a result;
// "indentStep" the width of one level of a name's indent, in characters (ShownOrder.h).
std::string ShownColumnsJson();

}  // namespace vd
