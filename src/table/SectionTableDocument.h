#pragma once

#include <memory>
#include <string>

#include "table/SectionTable.h"
#include "table/TableComputation.h"
#include "table/TableResult.h"
#include "table/TableTree.h"

namespace vd {

// A table of sections being edited in a window or the page: its rows, its settings and what
// ComputeTable says of them, computed again after every change, so that a shell shows only what
// the command writes for the same texts. Rows are given by their place in the table.
class TSectionTableDocument {
 public:
  explicit TSectionTableDocument(TTableSettings settings);
  ~TSectionTableDocument();
  TSectionTableDocument(const TSectionTableDocument&) = delete;
  TSectionTableDocument& operator=(const TSectionTableDocument&) = delete;

  const TSectionTable& Table() const noexcept { return table_; }
  const TTableResult& Result() const noexcept { return result_; }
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

  // Changed since the last SetTable or MarkSaved.
  bool Modified() const noexcept { return modified_; }
  void MarkSaved() noexcept { modified_ = false; }
  // Rows that were never saved, such as a copy kept when the program was ended.
  void MarkModified() noexcept { modified_ = true; }

 private:
  void Recompute();

  TSectionTable table_;
  TTableSettings settings_;
  // Holds references to table_'s names: built again after every change of the rows.
  std::unique_ptr<TTableTree> tree_;
  TTableResult result_;
  bool modified_ = false;
};

}  // namespace vd
