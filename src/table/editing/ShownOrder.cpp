#include "table/editing/ShownOrder.h"

#include <algorithm>
#include <utility>

namespace vd {

namespace {

// A row that starts a tree of its own: a source row, one with an unknown feeder, one of a loop.
bool IsTop(const TTreeNode& node) noexcept { return node.Parent < 0 || node.InLoop; }

// Rows are siblings when they bear the same key: their feeder, or the group of the top rows.
int SiblingKey(const TTreeNode& node) noexcept {
  if (!IsTop(node)) return node.Parent;
  return node.Rooted ? -1 : -2;
}

}  // namespace

int IndentLevel(int depth) noexcept { return std::clamp(depth, 0, kIndentLevels); }

TShownOrder::TShownOrder(const TTableTree& tree, int rowCount)
    : places_(static_cast<std::size_t>(rowCount), -1) {
  rows_.reserve(static_cast<std::size_t>(rowCount));
  const auto show = [this](int row) {
    places_[static_cast<std::size_t>(row)] = static_cast<int>(rows_.size());
    rows_.push_back(row);
  };
  std::vector<int> pending;
  for (const bool rooted : {true, false}) {
    for (int top = 0; top < rowCount; ++top) {
      const TTreeNode& node = tree.Node(top);
      if (!IsTop(node) || node.Rooted != rooted) continue;
      pending.push_back(top);
      while (!pending.empty()) {
        const int row = pending.back();
        pending.pop_back();
        show(row);
        const std::span<const int> children = tree.Children(row);
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
          if (!tree.Node(*it).InLoop) pending.push_back(*it);
        }
      }
    }
  }
  // Every row hangs below a top row; should one not, it is still shown, at the end.
  for (int row = 0; row < rowCount && Count() < rowCount; ++row) {
    if (places_[static_cast<std::size_t>(row)] < 0) show(row);
  }
}

void TShownOrder::Swap(TShownOrder& other) noexcept {
  rows_.swap(other.rows_);
  places_.swap(other.places_);
}

TPlaceRange MovedPlaces(const TShownOrder& before, const TShownOrder& after) noexcept {
  const std::span<const int> a = before.Rows();
  const std::span<const int> b = after.Rows();
  if (a.size() != b.size()) return {0, static_cast<int>(std::max(a.size(), b.size())) - 1};
  const auto first = std::mismatch(a.begin(), a.end(), b.begin()).first;
  if (first == a.end()) return {};
  const auto last = std::mismatch(a.rbegin(), a.rend(), b.rbegin()).first;
  return {static_cast<int>(first - a.begin()), static_cast<int>(a.rend() - last) - 1};
}

int ShownSibling(const TTableTree& tree, const TShownOrder& order, int row, int step) {
  const TTreeNode& node = tree.Node(row);
  const int key = SiblingKey(node);
  for (int place = order.PlaceOf(row) + step; place >= 0 && place < order.Count(); place += step) {
    const int other = order.RowAt(place);
    const TTreeNode& near = tree.Node(other);
    // The rows below a sibling lie between it and the row.
    if (near.Depth > node.Depth) continue;
    if (near.Depth < node.Depth || SiblingKey(near) != key) return -1;
    return other;
  }
  return -1;
}

}  // namespace vd
