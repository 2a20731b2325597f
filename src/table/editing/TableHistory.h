#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "table/SectionTable.h"

namespace vd {

// A text for one cell of a row.
struct TCellText {
  int Row = 0;
  TTableColumn Column = TTableColumn::tcName;
  std::string Text;
};

// One step of the user's, as undo takes it back. A step holds what is NOT in the table: the
// texts its cells do not hold now, the rows it put in or took out. Doing or undoing a step swaps
// them with the table's, so that the same record serves both ways and nothing is copied.
struct TTableStep {
  enum class TKind {
    skCells,   // Cells' texts, and Appended rows at the end of the table
    skInsert,  // Section put in at Row (held while the step is undone)
    skRemove,  // Section taken out of Row (held while the step is done)
    skSwap,    // Row swapped with Other
  };
  TKind Kind = TKind::skCells;
  std::vector<TCellText> Cells;
  // Rows that the step added at the end of the table: held here while it is undone (while it
  // is done, the table has them and these are left empty).
  std::vector<TSectionRow> Appended;
  int Row = 0;
  int Other = 0;
  TSectionRow Section;
};

// The steps since the table was opened, the place among them of what the table shows, and the
// clean point: the step at which the table was last saved. Undo goes back one step, redo
// forward; a new step drops those undone. The table is unchanged when it stands at the clean
// point, whether it came there by undo, redo or a save.
class TTableHistory {
 public:
  bool CanUndo() const noexcept { return done_ > 0; }
  bool CanRedo() const noexcept { return done_ < steps_.size(); }
  bool AtCleanPoint() const noexcept { return clean_ == done_; }

  // Makes room for one more step, so that Add cannot fail once the step has changed the table.
  void Prepare();
  // After Prepare: drops the steps undone, then the step is the last one done.
  void Add(TTableStep&& step) noexcept;
  TTableStep& ToUndo() { return steps_.at(done_ - 1); }
  TTableStep& ToRedo() { return steps_.at(done_); }
  void Undone() noexcept { --done_; }
  void Redone() noexcept { ++done_; }

  void MarkClean() noexcept { clean_ = done_; }
  // No step is the saved table any more (rows kept from an earlier run).
  void LoseClean() noexcept { clean_.reset(); }
  // A table opened: no steps, clean.
  void Clear() noexcept;

 private:
  std::vector<TTableStep> steps_;
  std::size_t done_ = 0;
  std::optional<std::size_t> clean_ = 0;
};

}  // namespace vd
