#include "table/SectionTableDocument.h"

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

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
  ComputeAll();
}

TSectionTableDocument::~TSectionTableDocument() = default;

bool TSectionTableDocument::SetText(int row, TTableColumn column, std::string text) {
  CheckRow(row, RowCount(), "no such row of the table");
  std::string& cell = table_.Rows[static_cast<std::size_t>(row)].Text(column);
  text = std::string(Trimmed(text));
  if (cell == text) return false;
  cell.swap(text);
  try {
    ComputeCellChange(row, column);
  } catch (...) {
    cell.swap(text);
    throw;
  }
  modified_ = true;
  return true;
}

void TSectionTableDocument::SetTable(TSectionTable table) {
  table_.Rows.swap(table.Rows);
  table_.OtherColumns.swap(table.OtherColumns);
  ComputeAll([&] {
    table_.Rows.swap(table.Rows);
    table_.OtherColumns.swap(table.OtherColumns);
  });
  modified_ = false;
}

void TSectionTableDocument::SetSettings(TTableSettings settings) {
  std::swap(settings_, settings);
  ComputeAll([&] { std::swap(settings_, settings); });
}

void TSectionTableDocument::Insert(int at, TSectionRow row) {
  CheckRow(at, RowCount() + 1, "no such place in the table");
  TrimTexts(row);
  const auto place = table_.Rows.begin() + at;
  table_.Rows.insert(place, std::move(row));
  ComputeAll([&] { table_.Rows.erase(table_.Rows.begin() + at); });
  modified_ = true;
}

void TSectionTableDocument::Remove(int row) {
  CheckRow(row, RowCount(), "no such row of the table");
  TSectionRow removed = std::move(table_.Rows[static_cast<std::size_t>(row)]);
  table_.Rows.erase(table_.Rows.begin() + row);
  // The erase left the room for the row: putting it back moves, and allocates nothing.
  ComputeAll([&] { table_.Rows.insert(table_.Rows.begin() + row, std::move(removed)); });
  modified_ = true;
}

void TSectionTableDocument::SwapWithNext(int row) {
  CheckRow(row, RowCount() - 1, "no row below this one");
  const auto swapRows = [&] {
    std::swap(table_.Rows[static_cast<std::size_t>(row)],
              table_.Rows[static_cast<std::size_t>(row) + 1]);
  };
  swapRows();
  ComputeAll(swapRows);
  modified_ = true;
}

namespace {

bool SamePlace(const TTreeNode& a, const TTreeNode& b) {
  return a.Parent == b.Parent && a.Rooted == b.Rooted && a.InLoop == b.InLoop &&
         a.Depth == b.Depth && a.Fault == b.Fault && a.Other == b.Other;
}

}  // namespace

void TSectionTableDocument::ComputeCellChange(int row, TTableColumn column) {
  const std::vector<int> edited{row};
  if (column != TTableColumn::tcName && column != TTableColumn::tcFedFrom) {
    TTableChange change = ComputeTableChange(table_, *tree_, settings_, state_, edited, {});
    changedRows_.reserve(change.Rows.size());
    change.SwapInto(state_);
    TakeChangedRows(change);
    return;
  }
  // The rows whose place in the tree or whose fault the new text changes, and those whose fault
  // names the row; the rows they hung below before.
  auto tree = std::make_unique<TTableTree>(table_);
  std::vector<int> moved = edited;
  std::vector<int> feedersBefore{tree_->Node(row).Parent};
  for (int i = 0; i < RowCount(); ++i) {
    const TTreeNode& before = tree_->Node(i);
    const TTreeNode& after = tree->Node(i);
    if (SamePlace(before, after) && before.Other != row && after.Other != row) continue;
    moved.push_back(i);
    feedersBefore.push_back(before.Parent);
  }
  TTableChange change = ComputeTableChange(table_, *tree, settings_, state_, moved, feedersBefore);
  changedRows_.reserve(change.Rows.size());
  tree_.swap(tree);
  change.SwapInto(state_);
  TakeChangedRows(change);
}

template <class Undo>
void TSectionTableDocument::ComputeAll(Undo undo) {
  try {
    ComputeAll();
  } catch (...) {
    undo();
    throw;
  }
}

void TSectionTableDocument::ComputeAll() {
  auto tree = std::make_unique<TTableTree>(table_);
  TTableState state = ComputeTableState(table_, *tree, settings_);
  tree_.swap(tree);
  state_ = std::move(state);
  changedRows_.clear();
  everyRowChanged_ = true;
}

// After the reserve that room for them, so that nothing here can throw.
void TSectionTableDocument::TakeChangedRows(const TTableChange& change) noexcept {
  changedRows_.assign(change.Rows.begin(), change.Rows.end());
  everyRowChanged_ = false;
}

}  // namespace vd
