#include "table/compute/TableTree.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "platform/text/WordKey.h"
#include "table/TableMessages.h"
#include "table/output/SectionCount.h"

namespace vd {

namespace {

const std::string& NameOf(const TSectionTable& table, int row) {
  return table.Rows[static_cast<std::size_t>(row)].Text(TTableColumn::tcName);
}

const std::string& FeederOf(const TSectionTable& table, int row) {
  return table.Rows[static_cast<std::size_t>(row)].Text(TTableColumn::tcFedFrom);
}

bool HasLineBreak(std::string_view text) noexcept {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

// A fault found later replaces one found earlier only when it is looked for first.
void Mark(TTreeNode& node, TTreeFault fault, int other = -1) {
  if (node.Fault != TTreeFault::tfNone && node.Fault <= fault) return;
  node.Fault = fault;
  node.Other = other;
}

// "… 49994 участка …": the sections left out of the middle of a long path.
std::string SkippedSectionsText(int count) {
  return std::string(kEllipsis) + ' ' + SectionsText(count) + ' ' + std::string(kEllipsis);
}

// Names and marks between the joints of a path.
class TPathWriter {
 public:
  void Add(std::string_view piece) {
    if (!first_) text_ += kPathJoint;
    text_ += piece;
    first_ = false;
  }
  void AddNames(const TSectionTable& table, std::span<const int> rows) {
    for (const int row : rows) Add(NameOf(table, row));
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
  bool first_ = true;
};

}  // namespace

TTableTree::TTableTree(const TSectionTable& table)
    : table_(table),
      nodes_(table.Rows.size()),
      loopLength_(table.Rows.size(), 0),
      head_(table.Rows.size()) {
  CheckNames();
  LinkFeeders();
  FindLoops();
  PlaceRows();
  ListChildren();
  OrderRows();
}

// One pass with two hash maps: the first row of each name and of each name's key.
void TTableTree::CheckNames() {
  std::unordered_map<std::string_view, int> first;
  std::unordered_map<std::string, int> firstOfKey;
  first.reserve(nodes_.size());
  firstOfKey.reserve(nodes_.size());
  const int count = static_cast<int>(nodes_.size());
  for (int row = 0; row < count; ++row) {
    TTreeNode& node = nodes_[static_cast<std::size_t>(row)];
    const std::string& name = NameOf(table_, row);
    if (name.empty()) {
      Mark(node, TTreeFault::tfEmptyName);
      continue;
    }
    if (HasLineBreak(name)) Mark(node, TTreeFault::tfNameLineBreak);
    const auto [same, added] = first.emplace(name, row);
    if (!added) {
      Mark(node, TTreeFault::tfRepeatedName);
      Mark(nodes_[static_cast<std::size_t>(same->second)], TTreeFault::tfRepeatedName);
      continue;
    }
    const auto [alike, keyAdded] = firstOfKey.emplace(NameKey(name), row);
    if (!keyAdded) {
      Mark(node, TTreeFault::tfLookAlikeName, alike->second);
      Mark(nodes_[static_cast<std::size_t>(alike->second)], TTreeFault::tfLookAlikeName, row);
    }
  }
}

void TTableTree::LinkFeeders() {
  std::unordered_map<std::string_view, int> first;
  std::unordered_map<std::string, int> firstOfKey;
  first.reserve(nodes_.size());
  const int count = static_cast<int>(nodes_.size());
  for (int row = 0; row < count; ++row) {
    const std::string& name = NameOf(table_, row);
    if (!name.empty()) first.emplace(name, row);
  }
  bool keysMade = false;
  for (int row = 0; row < count; ++row) {
    TTreeNode& node = nodes_[static_cast<std::size_t>(row)];
    const std::string& feeder = FeederOf(table_, row);
    if (feeder.empty()) continue;
    if (HasLineBreak(feeder)) Mark(node, TTreeFault::tfFeederLineBreak);
    const auto found = first.find(feeder);
    if (found != first.end()) {
      node.Parent = found->second;
      continue;
    }
    node.Rooted = false;
    // The keys only for a table with an unknown feeder, which a sound table does not have.
    if (!keysMade) {
      firstOfKey.reserve(nodes_.size());
      for (int other = 0; other < count; ++other) {
        const std::string& name = NameOf(table_, other);
        if (!name.empty()) firstOfKey.emplace(NameKey(name), other);
      }
      keysMade = true;
    }
    const auto alike = firstOfKey.find(NameKey(feeder));
    Mark(node, TTreeFault::tfUnknownFeeder, alike != firstOfKey.end() ? alike->second : -1);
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
      const auto loop = std::find(walk.begin(), walk.end(), row);
      const int length = static_cast<int>(walk.end() - loop);
      for (auto it = loop; it != walk.end(); ++it) {
        TTreeNode& node = nodes_[static_cast<std::size_t>(*it)];
        node.Rooted = false;
        node.InLoop = true;
        Mark(node, TTreeFault::tfLoop);
        loopLength_[static_cast<std::size_t>(*it)] = length;
      }
    }
    for (const int walked : walk) state[static_cast<std::size_t>(walked)] = kDone;
  }
}

// Depths and the heads of the paths: a walk up to a placed row or the source, then down again.
void TTableTree::PlaceRows() {
  const std::size_t count = nodes_.size();
  std::vector<char> placed(count, 0);
  std::vector<int> walk;
  const auto place = [this, &placed](int row) {
    TTreeNode& node = nodes_[static_cast<std::size_t>(row)];
    std::array<int, kPathHead>& head = head_[static_cast<std::size_t>(row)];
    head.fill(-1);
    if (node.Parent >= 0 && !node.InLoop) {
      const TTreeNode& parent = nodes_[static_cast<std::size_t>(node.Parent)];
      node.Depth = parent.Depth + 1;
      node.Rooted = node.Rooted && parent.Rooted;
      head = head_[static_cast<std::size_t>(node.Parent)];
    } else {
      node.Depth = 0;
    }
    if (node.Depth < kPathHead) head[static_cast<std::size_t>(node.Depth)] = row;
    placed[static_cast<std::size_t>(row)] = 1;
  };
  for (std::size_t start = 0; start < count; ++start) {
    walk.clear();
    int row = static_cast<int>(start);
    while (row >= 0 && !placed[static_cast<std::size_t>(row)]) {
      walk.push_back(row);
      const TTreeNode& node = nodes_[static_cast<std::size_t>(row)];
      if (node.InLoop) break;
      row = node.Parent;
    }
    for (auto it = walk.rbegin(); it != walk.rend(); ++it) place(*it);
  }
}

// Children listed by row, in file order: counted, then placed.
void TTableTree::ListChildren() {
  const std::size_t count = nodes_.size();
  childStart_.assign(count + 1, 0);
  for (const TTreeNode& node : nodes_) {
    if (node.Parent >= 0) ++childStart_[static_cast<std::size_t>(node.Parent) + 1];
  }
  for (std::size_t r = 1; r <= count; ++r) childStart_[r] += childStart_[r - 1];
  children_.assign(static_cast<std::size_t>(childStart_[count]), 0);
  std::vector<int> nextChild(childStart_.begin(), childStart_.end() - 1);
  for (std::size_t row = 0; row < count; ++row) {
    const int parent = nodes_[row].Parent;
    if (parent < 0) continue;
    children_[static_cast<std::size_t>(nextChild[static_cast<std::size_t>(parent)]++)] =
        static_cast<int>(row);
  }
}

// Depth first with a stack of its own: a chain as deep as the file allows must not exhaust the
// call stack. A row in a loop is a top row, not a child of its feeder in the loop.
void TTableTree::OrderRows() {
  order_.clear();
  order_.reserve(nodes_.size());
  std::vector<int> pending;
  const int count = static_cast<int>(nodes_.size());
  for (int top = 0; top < count; ++top) {
    const TTreeNode& node = nodes_[static_cast<std::size_t>(top)];
    if (node.Parent >= 0 && !node.InLoop) continue;
    pending.push_back(top);
    while (!pending.empty()) {
      const int row = pending.back();
      pending.pop_back();
      order_.push_back(row);
      const std::span<const int> children = Children(row);
      for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!nodes_[static_cast<std::size_t>(*it)].InLoop) pending.push_back(*it);
      }
    }
  }
}

std::span<const int> TTableTree::Children(int row) const {
  const auto r = static_cast<std::size_t>(row);
  return std::span<const int>(children_).subspan(
      static_cast<std::size_t>(childStart_[r]),
      static_cast<std::size_t>(childStart_[r + 1] - childStart_[r]));
}

namespace {

// The row of a loop fed from the given one, found among the rows it feeds.
int NextInLoop(const TTableTree& tree, int row) {
  for (const int child : tree.Children(row)) {
    if (tree.Node(child).InLoop) return child;
  }
  return -1;
}

}  // namespace

std::string TTableTree::LoopText(int row) const {
  const bool whole = LoopLength(row) <= kPathHead + kPathTail;
  std::vector<int> shown{row};
  for (int next = NextInLoop(*this, row);
       next != row && next >= 0 && (whole || static_cast<int>(shown.size()) < kPathHead);
       next = NextInLoop(*this, next)) {
    shown.push_back(next);
  }
  TPathWriter path;
  path.AddNames(table_, shown);
  if (!whole) path.Add(kEllipsis);
  path.Add(NameOf(table_, row));
  return path.Take();
}

std::string TTableTree::PathText(int row) const {
  const TTreeNode& node = Node(row);
  if (!node.Rooted) return {};
  const int length = node.Depth + 1;
  const bool whole = length <= kPathHead + kPathTail + 1;
  std::vector<int> tail;
  for (int next = row; next >= 0 && (whole || static_cast<int>(tail.size()) < kPathTail);
       next = Node(next).Parent) {
    tail.push_back(next);
  }
  std::reverse(tail.begin(), tail.end());
  TPathWriter path;
  if (!whole) {
    path.AddNames(table_, head_[static_cast<std::size_t>(row)]);
    path.Add(SkippedSectionsText(length - kPathHead - kPathTail));
  }
  path.AddNames(table_, tail);
  return path.Take();
}

}  // namespace vd
