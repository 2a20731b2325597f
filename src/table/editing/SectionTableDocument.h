#pragma once

#include <memory>
#include <string>
#include <vector>

#include "table/SectionTable.h"
#include "table/compute/TableComputation.h"
#include "table/compute/TableResult.h"
#include "table/compute/TableTree.h"
#include "table/editing/ShownOrder.h"
#include "table/editing/TableHistory.h"

namespace vd {

// A table of sections being edited in a window or the page: its rows, its settings and what
// ComputeTable says of them, computed again after every change, so that a shell shows only what
// the command writes for the same texts. Rows are given by their place in the table.
//
// A cell's edit computes again the rows whose results it can change (ComputeTableChange): the
// row and the rows below it, and the paths to the source; a changed name or feeder, also the
// rows whose place in the tree it changes. A row inserted, removed or moved, a table or settings
// given, compute the whole table. Every change is computed beside the rows it replaces and
// swapped in: a computation that throws leaves the rows, the tree and the results as they were.
//
// The views show the rows as a tree (ShownOrder.h), built again with the tree: an edit that
// changes no name and no feeder keeps it as it is.
//
// Every change of the rows is one step of the history (TableHistory.h), undone and redone by
// the same computations, so that what the document shows after an undo is what it showed
// before the step. Opening a table starts a new history; the settings are no part of it.
class TSectionTableDocument {
 public:
  explicit TSectionTableDocument(TTableSettings settings);
  ~TSectionTableDocument();
  TSectionTableDocument(const TSectionTableDocument&) = delete;
  TSectionTableDocument& operator=(const TSectionTableDocument&) = delete;

  const TSectionTable& Table() const noexcept { return table_; }
  const TTableResult& Result() const noexcept { return state_.Result; }
  const TTableTree& Tree() const noexcept { return *tree_; }
  // Where the views show each row.
  const TShownOrder& Shown() const noexcept { return shown_; }
  const TTableSettings& Settings() const noexcept { return settings_; }
  int RowCount() const noexcept { return static_cast<int>(table_.Rows.size()); }
  const TSectionRow& Row(int row) const { return table_.Rows.at(static_cast<std::size_t>(row)); }

  // The texts of SetText, SetTexts and Insert are taken without the blanks and tabs around them,
  // as the reader takes a file's fields. False, and nothing computed, when the cell holds the
  // text already. A section renamed is renamed in the rows fed from it, in the same step, unless
  // another row bears its old name too.
  bool SetText(int row, TTableColumn column, std::string text);
  // Cells of the table, each at most once, and rows added at its end, as one step: false, and
  // nothing done, when they change nothing.
  bool SetTexts(std::vector<TCellText> cells, std::vector<TSectionRow> appended = {});
  // A table opened from a file: nothing to save yet.
  void SetTable(TSectionTable table);
  // The same, with its state computed beside the document under its settings (TableOpening.h).
  void SetComputedTable(TSectionTable table, TTableState state);
  void SetSettings(TTableSettings settings);
  void Insert(int at, TSectionRow row);
  void Remove(int row);
  // Swaps two rows of the file, as one step.
  void SwapRows(int row, int other);
  // Swaps the row with the one below it in the file.
  void SwapWithNext(int row);

  // The rows whose texts or results the last change touched, in no order; every row when
  // EveryRowChanged, as after a row inserted or a table opened.
  const std::vector<int>& ChangedRows() const noexcept { return changedRows_; }
  bool EveryRowChanged() const noexcept { return everyRowChanged_; }
  // The places where the views show other rows than before the last change (a name or a feeder
  // moved rows in the tree); empty when every row changed.
  TPlaceRange MovedPlaces() const noexcept { return movedPlaces_; }

  // The last step taken back, or the last one taken back done again: false when there is none.
  bool CanUndo() const noexcept { return history_.CanUndo(); }
  bool CanRedo() const noexcept { return history_.CanRedo(); }
  bool Undo();
  bool Redo();

  // Not as at the last SetTable or MarkSaved: undoing the steps since then makes it unchanged.
  bool Modified() const noexcept { return !history_.AtCleanPoint(); }
  void MarkSaved() noexcept { history_.MarkClean(); }
  // Rows that were never saved, such as a copy kept when the program was ended.
  void MarkModified() noexcept { history_.LoseClean(); }

 private:
  void Record(TTableStep step);
  void Do(TTableStep& step);
  void Undo(TTableStep& step);
  // A step of cells both ways: their texts swapped with the step's, its rows put at the end or
  // taken back.
  void SwapCells(TTableStep& step, bool forward);
  void SwapCellTexts(TTableStep& step) noexcept;
  void PutRow(int at, TSectionRow& held);
  void TakeRow(int at, TSectionRow& held);
  void SwapTwoRows(int row, int other);
  // The rows computed again after cells of theirs changed: the tree too when a name or a feeder
  // is among them.
  void ComputeCellsChange(const std::vector<TCellText>& cells);
  // The whole table computed again, after `revert` has been done if it throws.
  template <class Revert>
  void ComputeAll(Revert revert);
  void ComputeAll();
  void TakeChangedRows(const TTableChange& change) noexcept;

  TSectionTable table_;
  TTableSettings settings_;
  // Holds references to table_'s names: built again after every change of the rows.
  std::unique_ptr<TTableTree> tree_;
  TShownOrder shown_;
  TTableState state_;
  TTableHistory history_;
  std::vector<int> changedRows_;
  bool everyRowChanged_ = true;
  TPlaceRange movedPlaces_;
};

}  // namespace vd
