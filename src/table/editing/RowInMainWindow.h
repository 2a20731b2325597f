#pragma once

#include <optional>
#include <string>

#include "calc/CheckedRequest.h"
#include "calc/DropLimit.h"
#include "table/SectionTable.h"
#include "table/compute/SmallestSection.h"
#include "table/compute/TableResult.h"
#include "table/editing/MainInputs.h"

namespace vd {

// A row of a table put into the main window ("В главное окно"), and what the table says of it.
// The main window alone knows one section; the row also has a feeder above it, rows below it and
// an allowed drop of its own. So while the main window's completed request is the one the row
// put there, a check of that request is the row's check, as ComputeTable gives it: the drop from
// the source against the row's allowed drop, and the smallest section that keeps the row and
// every row it feeds within theirs, and the longest length that does, sought when the check asks
// for it (RowLongestLength.h) from what is kept here of the rows above and below. Once the
// request differs, the check is the section's alone. The figures are kept as values and written
// at the request's number of decimals; the texts (the limit, the section) are kept with the main
// window's decimal separator.
struct TRowInMainWindow {
  std::string Name;
  std::string FedFrom;  // empty for a row fed from the source
  // The table's file as the shell names it; empty for a table that has none yet.
  std::string TableName;
  TMainInputs Inputs;  // what the row puts into the main window
  TRowResult Result;   // what the table says of the row
  // The allowed drop its sum was compared with, for rows with a sum.
  std::optional<TDropLimit> Limit;
  std::string LimitText;
  bool OwnLimit = false;     // the row gives its allowed drop; otherwise the table's holds
  std::string SmallestText;  // a cross-section, or kNoSection
  // Where heating is checked: the first section by the drops alone and by heating alone.
  std::string ByDropText;
  std::string ByHeatingText;
  int RowsBelow = 0;  // the rows it feeds, directly or not
  // Of a row with a sum: the drop from the source at its feeder's end (0 from the source), and
  // the drops at its own end that keep the rows below within.
  double Above = 0;
  TSumRange Below;
};

// The row as its request was computed: a power left empty holds the one the row derived from the
// rows it feeds, so that the main window given it computes the same figures.
TSectionRow RowAsComputed(const TSectionRow& row, const TRowResult& result);

// The record of a computed table's row, its numbers with `separator`. Throws as MainInputsOfRow
// for a row of no known kind.
TRowInMainWindow RowInMainWindow(const TSectionTable& table, const TTableResult& result, int row,
                                 char32_t separator);

// Whether a completed request of the main window is the one the row put there: the same kind,
// the same texts, material and connection (cos φ and the connection for AC only; a material or
// connection that the row could not set is not compared).
bool IsRequestOfRow(const TRowInMainWindow& row, const TCheckedRequest& request);

// The row of the same name in a table computed again, while it still puts the same inputs into
// the main window; nullopt once it is gone or puts others.
std::optional<TRowInMainWindow> SameRowIn(const TRowInMainWindow& row, const TSectionTable& table,
                                          const TTableResult& result, char32_t separator);

}  // namespace vd
