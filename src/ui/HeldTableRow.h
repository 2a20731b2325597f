#pragma once

#include <optional>

#include "calc/CheckedRequest.h"
#include "table/editing/RowInMainWindow.h"

namespace vd {

class TForm1;

// The desktop's one THeldTableRow (table/HeldTableRow.h), kept here so that the check window
// finds the row whether the table window is still open or not, and told of every request that
// the main window completes, whether a check window is open or not.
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
