#include "table/editing/SectionTableDocument.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/text/WordKey.h"

namespace vd {

namespace {

using C = TTableColumn;
using TKind = TTableStep::TKind;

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
  text = std::string(Trimmed(text));
  const std::string& old = Row(row).Text(column);
  if (old == text) return false;
  std::vector<TCellText> cells{{row, column, text}};
  const auto bearsOld = [&](const TSectionRow& other) { return other.Text(C::tcName) == old; };
  const bool renamed = column == C::tcName && !old.empty() && !text.empty() &&
                       std::count_if(table_.Rows.begin(), table_.Rows.end(), bearsOld) == 1;
  for (int i = 0; renamed && i < RowCount(); ++i) {
    if (i != row && Row(i).Text(C::tcFedFrom) == old) cells.push_back({i, C::tcFedFrom, text});
  }
  return SetTexts(std::move(cells));
}

bool TSectionTableDocument::SetTexts(std::vector<TCellText> cells,
                                     std::vector<TSectionRow> appended) {
  for (TCellText& cell : cells) {
    CheckRow(cell.Row, RowCount(), "no such row of the table");
    cell.Text = std::string(Trimmed(cell.Text));
  }
  std::erase_if(
      cells, [&](const TCellText& cell) { return Row(cell.Row).Text(cell.Column) == cell.Text; });
  if (cells.empty() && appended.empty()) return false;
  for (TSectionRow& row : appended) TrimTexts(row);
  TTableStep step;
  step.Cells = std::move(cells);
  step.Appended = std::move(appended);
  Record(std::move(step));
  return true;
}

void TSectionTableDocument::SetTable(TSectionTable table) {
  table_.Rows.swap(table.Rows);
  table_.OtherColumns.swap(table.OtherColumns);
  ComputeAll([&] {
    table_.Rows.swap(table.Rows);
    table_.OtherColumns.swap(table.OtherColumns);
  });
  history_.Clear();
}

void TSectionTableDocument::SetComputedTable(TSectionTable table, TTableState state) {
  const auto swapRows = [&] {
    table_.Rows.swap(table.Rows);
    table_.OtherColumns.swap(table.OtherColumns);
  };
  swapRows();
  // The tree refers to the table it was built over, the opening's: built again over the
  // document's, a step linear in the rows.
  try {
    auto tree = std::make_unique<TTableTree>(table_);
    TShownOrder shown(*tree, RowCount());
    tree_.swap(tree);
    shown_.Swap(shown);
  } catch (...) {
    swapRows();
    throw;
  }
  state_ = std::move(state);
  changedRows_.clear();
  everyRowChanged_ = true;
  movedPlaces_ = {};
  history_.Clear();
}

void TSectionTableDocument::SetSettings(TTableSettings settings) {
  std::swap(settings_, settings);
  ComputeAll([&] { std::swap(settings_, settings); });
}

void TSectionTableDocument::Insert(int at, TSectionRow row) {
  CheckRow(at, RowCount() + 1, "no such place in the table");
  TrimTexts(row);
  TTableStep step;
  step.Kind = TKind::skInsert;
  step.Row = at;
  step.Section = std::move(row);
  Record(std::move(step));
}

void TSectionTableDocument::Remove(int row) {
  CheckRow(row, RowCount(), "no such row of the table");
  TTableStep step;
  step.Kind = TKind::skRemove;
  step.Row = row;
  Record(std::move(step));
}

void TSectionTableDocument::SwapRows(int row, int other) {
  CheckRow(row, RowCount(), "no such row of the table");
  CheckRow(other, RowCount(), "no such row of the table");
  TTableStep step;
  step.Kind = TKind::skSwap;
  step.Row = row;
  step.Other = other;
  Record(std::move(step));
}

void TSectionTableDocument::SwapWithNext(int row) {
  CheckRow(row, RowCount() - 1, "no row below this one");
  SwapRows(row, row + 1);
}

bool TSectionTableDocument::Undo() {
  if (!history_.CanUndo()) return false;
  Undo(history_.ToUndo());
  history_.Undone();
  return true;
}

bool TSectionTableDocument::Redo() {
  if (!history_.CanRedo()) return false;
  Do(history_.ToRedo());
  history_.Redone();
  return true;
}

// Room for the step is made first, so that a step done is always recorded.
void TSectionTableDocument::Record(TTableStep step) {
  history_.Prepare();
  Do(step);
  history_.Add(std::move(step));
}

void TSectionTableDocument::Do(TTableStep& step) {
  switch (step.Kind) {
    case TKind::skCells:
      return SwapCells(step, true);
    case TKind::skInsert:
      return PutRow(step.Row, step.Section);
    case TKind::skRemove:
      return TakeRow(step.Row, step.Section);
    case TKind::skSwap:
      return SwapTwoRows(step.Row, step.Other);
  }
}

void TSectionTableDocument::Undo(TTableStep& step) {
  switch (step.Kind) {
    case TKind::skCells:
      return SwapCells(step, false);
    case TKind::skInsert:
      return TakeRow(step.Row, step.Section);
    case TKind::skRemove:
      return PutRow(step.Row, step.Section);
    case TKind::skSwap:
      return SwapTwoRows(step.Row, step.Other);
  }
}

void TSectionTableDocument::SwapCells(TTableStep& step, bool forward) {
  const std::size_t added = step.Appended.size();
  const std::size_t base = table_.Rows.size() - (forward ? 0 : added);
  // Reserved first: moving the rows in and out then throws nothing.
  table_.Rows.reserve(base + added);
  const auto putRows = [&] {
    for (TSectionRow& row : step.Appended) table_.Rows.push_back(std::move(row));
  };
  const auto takeRows = [&] {
    for (std::size_t i = 0; i < added; ++i) step.Appended[i] = std::move(table_.Rows[base + i]);
    table_.Rows.erase(table_.Rows.begin() + static_cast<std::ptrdiff_t>(base), table_.Rows.end());
  };
  SwapCellTexts(step);
  forward ? putRows() : takeRows();
  const auto undo = [&] {
    forward ? takeRows() : putRows();
    SwapCellTexts(step);
  };
  if (added > 0) return ComputeAll(undo);
  try {
    ComputeCellsChange(step.Cells);
  } catch (...) {
    undo();
    throw;
  }
}

void TSectionTableDocument::SwapCellTexts(TTableStep& step) noexcept {
  for (TCellText& cell : step.Cells) {
    table_.Rows[static_cast<std::size_t>(cell.Row)].Text(cell.Column).swap(cell.Text);
  }
}

void TSectionTableDocument::PutRow(int at, TSectionRow& held) {
  table_.Rows.reserve(table_.Rows.size() + 1);
  table_.Rows.insert(table_.Rows.begin() + at, std::move(held));
  ComputeAll([&] {
    held = std::move(table_.Rows[static_cast<std::size_t>(at)]);
    table_.Rows.erase(table_.Rows.begin() + at);
  });
}

void TSectionTableDocument::TakeRow(int at, TSectionRow& held) {
  held = std::move(table_.Rows[static_cast<std::size_t>(at)]);
  table_.Rows.erase(table_.Rows.begin() + at);
  // The erase left the room for the row: putting it back moves, and allocates nothing.
  ComputeAll([&] { table_.Rows.insert(table_.Rows.begin() + at, std::move(held)); });
}

void TSectionTableDocument::SwapTwoRows(int row, int other) {
  const auto swapRows = [&] {
    std::swap(table_.Rows[static_cast<std::size_t>(row)],
              table_.Rows[static_cast<std::size_t>(other)]);
  };
  swapRows();
  ComputeAll(swapRows);
}

namespace {

bool SamePlace(const TTreeNode& a, const TTreeNode& b) {
  return a.Parent == b.Parent && a.Rooted == b.Rooted && a.InLoop == b.InLoop &&
         a.Depth == b.Depth && a.Fault == b.Fault && a.Other == b.Other;
}

bool MovesInTree(const TCellText& cell) {
  return cell.Column == TTableColumn::tcName || cell.Column == TTableColumn::tcFedFrom;
}

// A fed row's request reads its feeder's kind, and nothing else of it.
bool ReadBelow(const TCellText& cell) { return cell.Column == TTableColumn::tcKind; }

}  // namespace

void TSectionTableDocument::ComputeCellsChange(const std::vector<TCellText>& cells) {
  std::vector<int> edited;
  edited.reserve(cells.size());
  for (const TCellText& cell : cells) edited.push_back(cell.Row);
  std::sort(edited.begin(), edited.end());
  edited.erase(std::unique(edited.begin(), edited.end()), edited.end());
  if (std::none_of(cells.begin(), cells.end(), MovesInTree)) {
    const TEditReach reach = std::any_of(cells.begin(), cells.end(), ReadBelow)
                                 ? TEditReach::erRequestsBelow
                                 : TEditReach::erSumsBelow;
    TTableChange change = ComputeTableChange(table_, *tree_, settings_, state_, edited, {}, reach);
    changedRows_.reserve(change.Rows.size());
    change.SwapInto(state_);
    TakeChangedRows(change);
    movedPlaces_ = {};
    return;
  }
  // The rows whose place in the tree or whose fault the new texts change, and those whose fault
  // names an edited row; the rows they hung below before.
  auto tree = std::make_unique<TTableTree>(table_);
  std::vector<char> isEdited(table_.Rows.size(), 0);
  std::vector<int> moved = edited;
  std::vector<int> feedersBefore;
  for (const int row : edited) {
    isEdited[static_cast<std::size_t>(row)] = 1;
    feedersBefore.push_back(tree_->Node(row).Parent);
  }
  const auto namesEdited = [&](int other) {
    return other >= 0 && isEdited[static_cast<std::size_t>(other)] != 0;
  };
  for (int i = 0; i < RowCount(); ++i) {
    const TTreeNode& before = tree_->Node(i);
    const TTreeNode& after = tree->Node(i);
    if (SamePlace(before, after) && !namesEdited(before.Other) && !namesEdited(after.Other)) {
      continue;
    }
    moved.push_back(i);
    feedersBefore.push_back(before.Parent);
  }
  // A loop's fault names its rows: a row renamed with its feeders keeps its place in the loop,
  // and the other rows of the loop must say the new name.
  for (const TCellText& cell : cells) {
    if (cell.Column != TTableColumn::tcName || !tree->Node(cell.Row).InLoop) continue;
    for (int i = tree->Node(cell.Row).Parent, n = 0; i >= 0 && i != cell.Row && n < RowCount();
         i = tree->Node(i).Parent, ++n) {
      moved.push_back(i);
      feedersBefore.push_back(tree_->Node(i).Parent);
    }
  }
  TTableChange change = ComputeTableChange(table_, *tree, settings_, state_, moved, feedersBefore);
  TShownOrder shown(*tree, RowCount());
  changedRows_.reserve(change.Rows.size());
  tree_.swap(tree);
  movedPlaces_ = vd::MovedPlaces(shown_, shown);
  shown_.Swap(shown);
  change.SwapInto(state_);
  TakeChangedRows(change);
}

template <class Revert>
void TSectionTableDocument::ComputeAll(Revert revert) {
  try {
    ComputeAll();
  } catch (...) {
    revert();
    throw;
  }
}

void TSectionTableDocument::ComputeAll() {
  auto tree = std::make_unique<TTableTree>(table_);
  TTableState state = ComputeTableState(table_, *tree, settings_);
  TShownOrder shown(*tree, RowCount());
  tree_.swap(tree);
  shown_.Swap(shown);
  state_ = std::move(state);
  changedRows_.clear();
  everyRowChanged_ = true;
  movedPlaces_ = {};
}

// After the reserve that room for them, so that nothing here can throw.
void TSectionTableDocument::TakeChangedRows(const TTableChange& change) noexcept {
  changedRows_.assign(change.Rows.begin(), change.Rows.end());
  everyRowChanged_ = false;
}

}  // namespace vd
