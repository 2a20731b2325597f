#include "table/TableTree.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "table/TableMessages.h"

namespace vd {

namespace {

const std::string& NameOf(const TSectionTable& table, int row) {
  return table.Rows[static_cast<std::size_t>(row)].Text(TTableColumn::tcName);
}

std::string Joined(const TSectionTable& table, const std::vector<int>& rows) {
  std::string text;
  for (const int row : rows) {
    if (!text.empty()) text += kPathJoint;
    text += NameOf(table, row);
  }
  return text;
}

}  // namespace

TTableTree::TTableTree(const TSectionTable& table) : table_(table), nodes_(table.Rows.size()) {
  LinkNames();
  FindLoops();
  PlaceRows();
}

void TTableTree::LinkNames() {
  std::unordered_map<std::string_view, int> first;
  first.reserve(nodes_.size());
  const int count = static_cast<int>(nodes_.size());
  for (int row = 0; row < count; ++row) {
    const std::string& name = NameOf(table_, row);
    if (name.empty()) {
      nodes_[static_cast<std::size_t>(row)].Fault = TTreeFault::tfEmptyName;
      continue;
    }
    const auto [found, added] = first.emplace(name, row);
    if (!added) {
      nodes_[static_cast<std::size_t>(row)].Fault = TTreeFault::tfRepeatedName;
      nodes_[static_cast<std::size_t>(found->second)].Fault = TTreeFault::tfRepeatedName;
    }
  }
  for (int row = 0; row < count; ++row) {
    TTreeNode& node = nodes_[static_cast<std::size_t>(row)];
    const std::string& feeder =
        table_.Rows[static_cast<std::size_t>(row)].Text(TTableColumn::tcFedFrom);
    if (feeder.empty()) continue;
    const auto found = first.find(feeder);
    if (found != first.end()) {
      node.Parent = found->second;
    } else {
      node.Rooted = false;
      if (node.Fault == TTreeFault::tfNone) node.Fault = TTreeFault::tfUnknownFeeder;
    }
  }
}

// Each row has at most one feeding row, so every walk upwards ends at the source, at a row
// already walked, or in a loop of the rows of this walk.
void TTableTree::FindLoops() {
  enum : char { kNew, kWalking, kDone };
  std::vector<char> state(nodes_.size(), kNew);
  std::vector<int> walk;
  for (std::size_t start = 0; start < nodes_.size(); ++start) {
    walk.clear();
    int row = static_cast<int>(start);
    while (row >= 0 && state[static_cast<std::size_t>(row)] == kNew) {
      state[static_cast<std::size_t>(row)] = kWalking;
      walk.push_back(row);
      row = nodes_[static_cast<std::size_t>(row)].Parent;
    }
    if (row >= 0 && state[static_cast<std::size_t>(row)] == kWalking) {
      for (auto it = std::find(walk.begin(), walk.end(), row); it != walk.end(); ++it) {
        TTreeNode& node = nodes_[static_cast<std::size_t>(*it)];
        node.Rooted = false;
        if (node.Fault == TTreeFault::tfNone) node.Fault = TTreeFault::tfLoop;
        node.Depth = -1;  // a top row of the order below
      }
    }
    for (const int walked : walk) state[static_cast<std::size_t>(walked)] = kDone;
  }
}

namespace {
bool InLoop(const TTreeNode& node) { return node.Depth == -1; }
}  // namespace

void TTableTree::PlaceRows() {
  const std::size_t count = nodes_.size();
  // Depths: a walk up to a placed row or the source, then down again.
  std::vector<char> placed(count, 0);
  std::vector<int> walk;
  for (std::size_t start = 0; start < count; ++start) {
    walk.clear();
    int row = static_cast<int>(start);
    while (row >= 0 && !placed[static_cast<std::size_t>(row)]) {
      TTreeNode& node = nodes_[static_cast<std::size_t>(row)];
      if (InLoop(node)) {
        node.Depth = 0;
        placed[static_cast<std::size_t>(row)] = 1;
        break;
      }
      walk.push_back(row);
      row = node.Parent;
    }
    for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
      TTreeNode& node = nodes_[static_cast<std::size_t>(*it)];
      if (node.Parent >= 0) {
        const TTreeNode& parent = nodes_[static_cast<std::size_t>(node.Parent)];
        node.Depth = parent.Depth + 1;
        node.Rooted = node.Rooted && parent.Rooted;
      } else {
        node.Depth = 0;
      }
      placed[static_cast<std::size_t>(*it)] = 1;
    }
  }
  // Rows by depth, in file order within a depth; children listed by row.
  int deepest = 0;
  for (const TTreeNode& node : nodes_) deepest = std::max(deepest, node.Depth);
  std::vector<int> byDepth(static_cast<std::size_t>(deepest) + 2, 0);
  childStart_.assign(count + 1, 0);
  for (std::size_t row = 0; row < count; ++row) {
    const TTreeNode& node = nodes_[row];
    ++byDepth[static_cast<std::size_t>(node.Depth) + 1];
    if (node.Parent >= 0) ++childStart_[static_cast<std::size_t>(node.Parent) + 1];
  }
  for (std::size_t d = 1; d < byDepth.size(); ++d) byDepth[d] += byDepth[d - 1];
  for (std::size_t r = 1; r <= count; ++r) childStart_[r] += childStart_[r - 1];
  order_.assign(count, 0);
  children_.assign(static_cast<std::size_t>(childStart_[count]), 0);
  std::vector<int> nextChild(childStart_.begin(), childStart_.end() - 1);
  for (std::size_t row = 0; row < count; ++row) {
    const TTreeNode& node = nodes_[row];
    order_[static_cast<std::size_t>(byDepth[static_cast<std::size_t>(node.Depth)]++)] =
        static_cast<int>(row);
    if (node.Parent >= 0) {
      children_[static_cast<std::size_t>(nextChild[static_cast<std::size_t>(node.Parent)]++)] =
          static_cast<int>(row);
    }
  }
}

std::span<const int> TTableTree::Children(int row) const {
  const auto r = static_cast<std::size_t>(row);
  return std::span<const int>(children_).subspan(
      static_cast<std::size_t>(childStart_[r]),
      static_cast<std::size_t>(childStart_[r + 1] - childStart_[r]));
}

std::string TTableTree::LoopText(int row) const {
  std::vector<int> loop{row};
  for (int next = Node(row).Parent; next != row && next >= 0; next = Node(next).Parent) {
    loop.push_back(next);
  }
  loop.push_back(row);
  std::reverse(loop.begin(), loop.end());
  return Joined(table_, loop);
}

std::string TTableTree::PathText(int row) const {
  if (!Node(row).Rooted) return {};
  std::vector<int> path;
  for (int next = row; next >= 0; next = Node(next).Parent) path.push_back(next);
  std::reverse(path.begin(), path.end());
  return Joined(table_, path);
}

}  // namespace vd
