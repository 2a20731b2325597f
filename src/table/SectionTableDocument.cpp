#include "table/SectionTableDocument.h"

#include <stdexcept>
#include <utility>

#include "table/WordKey.h"

namespace vd {

namespace {

void CheckRow(int row, int count, const char* what) {
  if (row < 0 || row >= count) throw std::out_of_range(what);
}

// The blanks and tabs around a text are no part of it, as when the table is read from a file,
// so that a saved table reads back the same.
void TrimTexts(TSectionRow& row) {
  for (std::string& text : row.Texts) text = std::string(Trimmed(text));
}

}  // namespace

TSectionTableDocument::TSectionTableDocument(TTableSettings settings)
    : settings_(std::move(settings)) {
  Recompute();
}

TSectionTableDocument::~TSectionTableDocument() = default;

bool TSectionTableDocument::SetText(int row, TTableColumn column, std::string text) {
  CheckRow(row, RowCount(), "no such row of the table");
  std::string& cell = table_.Rows[static_cast<std::size_t>(row)].Text(column);
  text = std::string(Trimmed(text));
  if (cell == text) return false;
  cell = std::move(text);
  Recompute();
  modified_ = true;
  return true;
}

void TSectionTableDocument::SetTable(TSectionTable table) {
  table_ = std::move(table);
  Recompute();
  modified_ = false;
}

void TSectionTableDocument::SetSettings(TTableSettings settings) {
  settings_ = std::move(settings);
  Recompute();
}

void TSectionTableDocument::Insert(int at, TSectionRow row) {
  CheckRow(at, RowCount() + 1, "no such place in the table");
  TrimTexts(row);
  table_.Rows.insert(table_.Rows.begin() + at, std::move(row));
  Recompute();
  modified_ = true;
}

void TSectionTableDocument::Remove(int row) {
  CheckRow(row, RowCount(), "no such row of the table");
  table_.Rows.erase(table_.Rows.begin() + row);
  Recompute();
  modified_ = true;
}

void TSectionTableDocument::SwapWithNext(int row) {
  CheckRow(row, RowCount() - 1, "no row below this one");
  std::swap(table_.Rows[static_cast<std::size_t>(row)],
            table_.Rows[static_cast<std::size_t>(row) + 1]);
  Recompute();
  modified_ = true;
}

void TSectionTableDocument::Recompute() {
  tree_ = std::make_unique<TTableTree>(table_);
  result_ = ComputeTable(table_, *tree_, settings_);
}

}  // namespace vd
