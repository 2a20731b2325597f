#pragma once

#include <memory>
#include <string>
#include <vector>

#include "table/SectionTable.h"
#include "table/TableComputation.h"
#include "table/TableResult.h"
#include "table/TableTree.h"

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
class TSectionTableDocument {
 public:
  explicit TSectionTableDocument(TTableSettings settings);
  ~TSectionTableDocument();
  TSectionTableDocument(const TSectionTableDocument&) = delete;
  TSectionTableDocument& operator=(const TSectionTableDocument&) = delete;

  const TSectionTable& Table() const noexcept { return table_; }
  const TTableResult& Result() const noexcept { return state_.Result; }
  const TTableTree& Tree() const noexcept { return *tree_; }
  const TTableSettings& Settings() const noexcept { return settings_; }
  int RowCount() const noexcept { return static_cast<int>(table_.Rows.size()); }
  const TSectionRow& Row(int row) const { return table_.Rows.at(static_cast<std::size_t>(row)); }

  // The texts of SetText and Insert are taken without the blanks and tabs around them, as the
  // reader takes a file's fields. False, and nothing computed, when the cell holds the text
  // already.
  bool SetText(int row, TTableColumn column, std::string text);
  // A table opened from a file: nothing to save yet.
  void SetTable(TSectionTable table);
  void SetSettings(TTableSettings settings);
  void Insert(int at, TSectionRow row);
  void Remove(int row);
  // Swaps the row with the one below it.
  void SwapWithNext(int row);

  // The rows whose texts or results the last change touched, in no order; every row when
  // EveryRowChanged, as after a row inserted or a table opened.
  const std::vector<int>& ChangedRows() const noexcept { return changedRows_; }
  bool EveryRowChanged() const noexcept { return everyRowChanged_; }

  // Changed since the last SetTable or MarkSaved.
  bool Modified() const noexcept { return modified_; }
  void MarkSaved() noexcept { modified_ = false; }
  // Rows that were never saved, such as a copy kept when the program was ended.
  void MarkModified() noexcept { modified_ = true; }

 private:
  // The rows computed again after the given cell of a row changed.
  void ComputeCellChange(int row, TTableColumn column);
  // The whole table computed again, after `undo` has been done if it throws.
  template <class Undo>
  void ComputeAll(Undo undo);
  void ComputeAll();
  void TakeChangedRows(const TTableChange& change) noexcept;

  TSectionTable table_;
  TTableSettings settings_;
  // Holds references to table_'s names: built again after every change of the rows.
  std::unique_ptr<TTableTree> tree_;
  TTableState state_;
  bool modified_ = false;
  std::vector<int> changedRows_;
  bool everyRowChanged_ = true;
};

}  // namespace vd
