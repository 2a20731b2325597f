#pragma once

#include <span>
#include <vector>

#include "table/compute/TableTree.h"

namespace vd {

// How deep a view draws a row's name below its feeder's: one step, an average character's width,
// per feeding row above it, at most kIndentLevels steps, so that a long chain of feeding keeps
// its names in sight. Both views take the rule from here.
inline constexpr int kIndentLevels = 8;
inline constexpr int kIndentStepCharacters = 1;
int IndentLevel(int depth) noexcept;

// The order in which both views show a table's rows, as a tree: each row right under the row
// that feeds it, after that row's earlier rows, the rows fed from one row in the file's order;
// first the rows that lead to the source, from each source row down, then the rows that do not
// (an unknown feeder, a loop of feeding), each with the rows below it, in the file's order (the
// tree's own Order, which the computation and the command's text take, keeps all top rows in the
// file's order). The file keeps its own order: a view's place and the document's row are told
// apart by this mapping, built again with the tree (a name or a feeder changed, rows put in or
// taken out).
class TShownOrder {
 public:
  TShownOrder() = default;
  TShownOrder(const TTableTree& tree, int rowCount);

  int Count() const noexcept { return static_cast<int>(rows_.size()); }
  // The document's row shown at a place, and the place of a row; both throw out of range.
  int RowAt(int place) const { return rows_.at(static_cast<std::size_t>(place)); }
  int PlaceOf(int row) const { return places_.at(static_cast<std::size_t>(row)); }
  // The document's rows as shown.
  std::span<const int> Rows() const noexcept { return rows_; }

  void Swap(TShownOrder& other) noexcept;

 private:
  std::vector<int> rows_;    // by place
  std::vector<int> places_;  // by row
};

// The places, from the first to the last, where two orders show other rows; {0, -1} when they
// show the same.
struct TPlaceRange {
  int First = 0;
  int Last = -1;
  bool Empty() const noexcept { return Last < First; }
};
TPlaceRange MovedPlaces(const TShownOrder& before, const TShownOrder& after) noexcept;

// The row shown next before (step -1) or after (step 1) the row among those fed from the same
// row (the source rows, or the top rows that do not lead to it, among themselves): -1 for none.
// Moving a row up or down swaps it with this one in the file, and so its rows below it with
// theirs.
int ShownSibling(const TTableTree& tree, const TShownOrder& order, int row, int step);

}  // namespace vd
