#pragma once

#include <functional>
#include <string>

#include "platform/files/StringList.h"

namespace vd {

// The defaults editor's file side, for any grid of value rows numbered from 1 in the order of
// the defaults file's lines. Errors are not caught: they reach the caller's default error
// display, after the rows before the failing line have been set.

// Loads the defaults file of a kind into the list and sets rows 1 to 5 (AC) or 1 to 4 (DC) from
// its lines: "Cannot open file" for a missing file, "List index out of bounds (n)" at the first
// line that a short file lacks.
void LoadEditorRows(TStringList& list, bool acMode,
                    const std::function<void(int row, const std::string& value)>& setValue);

// Collects rows 1 to 5 (AC) or 1 to 4 (DC) into the list, in order, and stores it in the
// defaults file of the kind. A row that the grid does not hold fails in its reader, before
// anything is stored.
void StoreEditorRows(TStringList& list, bool acMode,
                     const std::function<std::string(int row)>& value);

}  // namespace vd
