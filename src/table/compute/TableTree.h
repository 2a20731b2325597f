#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "table/SectionTable.h"

namespace vd {

// A row's fault in the tree, in the order in which they are looked for.
enum class TTreeFault {
  tfNone,
  tfEmptyName,
  tfNameLineBreak,    // the name holds a line break
  tfRepeatedName,     // another row bears the very same name
  tfLookAlikeName,    // another row's name differs only in letter case, look-alikes or blanks
  tfFeederLineBreak,  // the feeder holds a line break
  tfUnknownFeeder,    // no row bears the feeder's name (Other: one whose name looks the same)
  tfLoop
};

struct TTreeNode {
  int Parent = -1;      // the row named as feeding this one; -1 for the source or an unknown name
  bool Rooted = true;   // the feeding rows lead to the source
  bool InLoop = false;  // one of the rows of a loop of feeding, which is a top row of the order
  int Depth = 0;        // feeding rows above this one (a row in a loop counts as a top row)
  TTreeFault Fault = TTreeFault::tfNone;
  // tfLookAlikeName: the other row whose name looks the same; tfUnknownFeeder: a row whose name
  // looks like the feeder, or -1.
  int Other = -1;
};

// The rows tied together by their names. A name given to several rows is a fault of each of
// them, and rows fed from that name hang below the first of them; so are names that differ
// only in what a reader does not see (NameKey), but rows are fed only from the very name. A row
// in a loop of feeding has the fault, the rows it feeds hang below it. Every step is linear in
// the rows, whatever the shape. The tree keeps references to the table's names.
class TTableTree {
 public:
  explicit TTableTree(const TSectionTable& table);

  const TTreeNode& Node(int row) const { return nodes_[static_cast<std::size_t>(row)]; }
  // Every row, each after the row that feeds it: the top rows in file order, each followed by
  // the rows below it, depth first, the rows fed from one row in file order.
  const std::vector<int>& Order() const noexcept { return order_; }
  std::span<const int> Children(int row) const;
  // The rows in the loop of a row in one.
  int LoopLength(int row) const { return loopLength_[static_cast<std::size_t>(row)]; }

  // "A → B → A": the loop of a row in one, in the direction of feeding, from the row; a long
  // loop by its first rows and its length.
  std::string LoopText(int row) const;
  // "Ввод → ЩР-1 → Освещение": the names from the source; empty for a row not rooted. A deep
  // row's path gives its first and last sections and how many lie between.
  std::string PathText(int row) const;

  // The sections of a path or a loop given in full; longer ones are shortened.
  static constexpr int kPathHead = 3;
  static constexpr int kPathTail = 3;

 private:
  void CheckNames();
  void LinkFeeders();
  void FindLoops();
  void PlaceRows();
  void ListChildren();
  void OrderRows();

  const TSectionTable& table_;
  std::vector<TTreeNode> nodes_;
  std::vector<int> order_;
  std::vector<int> childStart_;  // children of row r: children_[childStart_[r] .. childStart_[r+1])
  std::vector<int> children_;
  std::vector<int> loopLength_;  // 0 for a row in no loop
  // The first rows of each row's path from the source (-1 past its end), so that a path is
  // written without walking it.
  std::vector<std::array<int, kPathHead>> head_;
};

}  // namespace vd
