#include "table/editing/HeldTableRow.h"

#include <utility>

namespace vd {

void THeldTableRow::Hold(TRowInMainWindow row, const void* table) {
  row_ = std::move(row);
  table_ = table;
}

void THeldTableRow::Forget() noexcept {
  row_.reset();
  table_ = nullptr;
}

const TRowInMainWindow* THeldTableRow::RowOf(const TCheckedRequest& request) const {
  return row_ && IsRequestOfRow(*row_, request) ? &*row_ : nullptr;
}

const TRowInMainWindow* THeldTableRow::Completed(const TCheckedRequest& request) {
  const TRowInMainWindow* row = RowOf(request);
  if (row == nullptr) Forget();
  return row;
}

bool THeldTableRow::Follow(const void* table, const TSectionTable& rows, const TTableResult& result,
                           char32_t separator) {
  if (!row_ || table == nullptr || table != table_) return false;
  row_ = SameRowIn(*row_, rows, result, separator);
  if (!row_) Forget();
  return true;
}

void THeldTableRow::Release(const void* table) noexcept {
  if (table == table_) table_ = nullptr;
}

}  // namespace vd
