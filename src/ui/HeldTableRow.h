#pragma once

#include <optional>

#include "calc/CheckedRequest.h"
#include "table/RowInMainWindow.h"

namespace vd {

class TForm1;

// The row that a table window's "В главное окно" put into the main window last
// (RowInMainWindow.h), kept here so that the check window finds it whether the table window is
// still open or not. It is set before the main window's request runs, so that the check that
// follows the request sees it, and forgotten at the main window's first completed request that
// is not the row's, whether a check window is open or not: a row once left is not taken up again
// by typing its figures back.
void HoldTableRow(TForm1& main, TRowInMainWindow row, const void* table);

// The held row when the request is the row's; null otherwise.
const TRowInMainWindow* TableRowOfRequest(const TCheckedRequest& request);

// The table that put the held row there computed again: the row follows it while it puts the
// same inputs into the main window and is forgotten otherwise. False when nothing changed for
// the check (no row held from this table).
bool FollowTableRow(const void* table, const TSectionTable& rows, const TTableResult& result);

// The table window goes: the held row stays, as its last answer, but no table follows it.
void ReleaseTableRow(const void* table);

}  // namespace vd
