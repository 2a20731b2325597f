#pragma once

#include <optional>

#include "calc/CheckedRequest.h"
#include "table/editing/RowInMainWindow.h"

namespace vd {

// The row that a table's "В главное окно" put into the main window last, as a shell keeps it
// for its check (RowInMainWindow.h). It is held before the main window's request runs, so that
// the check that follows the request sees it; the main window's first completed request that is
// not the row's forgets it, so that a row once left is not taken up again by typing its figures
// back; the table that put it there keeps it up to date while the row puts the same inputs.
class THeldTableRow {
 public:
  // `table` names the table (its window or view) that put the row there; it is never read.
  void Hold(TRowInMainWindow row, const void* table);
  void Forget() noexcept;

  // The held row when the request is the row's; null otherwise.
  const TRowInMainWindow* RowOf(const TCheckedRequest& request) const;
  // A request that the main window completed: RowOf, and the row forgotten when it is not.
  const TRowInMainWindow* Completed(const TCheckedRequest& request);

  // The table computed again. False when nothing changed for the check (no row held from it).
  bool Follow(const void* table, const TSectionTable& rows, const TTableResult& result,
              char32_t separator);
  // The table goes: the row stays, as its last answer, but no table follows it any more.
  void Release(const void* table) noexcept;

 private:
  std::optional<TRowInMainWindow> row_;
  const void* table_ = nullptr;
};

}  // namespace vd
