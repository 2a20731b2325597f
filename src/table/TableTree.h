#pragma once

#include <span>
#include <string>
#include <vector>

#include "table/SectionTable.h"

namespace vd {

enum class TTreeFault { tfNone, tfEmptyName, tfRepeatedName, tfUnknownFeeder, tfLoop };

struct TTreeNode {
  int Parent = -1;     // the row named as feeding this one; -1 for the source or an unknown name
  bool Rooted = true;  // the feeding rows lead to the source
  int Depth = 0;       // feeding rows above this one (a row in a loop counts as a top row)
  TTreeFault Fault = TTreeFault::tfNone;
};

// The rows tied together by their names. A name given to several rows is a fault of each of
// them, and rows fed from that name hang below the first of them; a row in a loop of feeding
// has the fault, the rows it feeds hang below it. The tree keeps references to the table's names.
class TTableTree {
 public:
  explicit TTableTree(const TSectionTable& table);

  const TTreeNode& Node(int row) const { return nodes_[static_cast<std::size_t>(row)]; }
  // Every row, each after the row that feeds it.
  const std::vector<int>& Order() const noexcept { return order_; }
  std::span<const int> Children(int row) const;

  // "A → B → A": the loop of a row in one, in the direction of feeding.
  std::string LoopText(int row) const;
  // "Ввод → ЩР-1 → Освещение": the names from the source; empty for a row not rooted.
  std::string PathText(int row) const;

 private:
  void LinkNames();
  void FindLoops();
  void PlaceRows();

  const TSectionTable& table_;
  std::vector<TTreeNode> nodes_;
  std::vector<int> order_;
  std::vector<int> childStart_;  // children of row r: children_[childStart_[r] .. childStart_[r+1])
  std::vector<int> children_;
};

}  // namespace vd
