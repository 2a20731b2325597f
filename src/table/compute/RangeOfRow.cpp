#include "table/compute/RangeOfRow.h"

#include <map>
#include <string>
#include <vector>

#include "table/compute/TableLimit.h"

namespace vd {

namespace {

// The rows below as the results tell them. A row with a sum has a feeder with a sum, or none,
// and its limit text reads back as the limit it was compared with; rows that share a text share
// one limit, as rows that share the table's limit do in the computation.
class TResultRows final : public TRowsBelow {
 public:
  explicit TResultRows(const TTableResult& result)
      : result_(result), children_(result.Rows.size()), limits_(result.Rows.size(), nullptr) {
    for (std::size_t i = 0; i < result.Rows.size(); ++i) {
      const int parent = result.Rows[i].Parent;
      if (parent >= 0) children_[static_cast<std::size_t>(parent)].push_back(static_cast<int>(i));
    }
  }

  std::span<const int> Children(int row) const override {
    return children_[static_cast<std::size_t>(row)];
  }

  const double* Fraction(int row) const override {
    const TRowResult& result = result_.Rows[static_cast<std::size_t>(row)];
    return result.HasSum ? &result.Own.Results.DropFraction : nullptr;
  }

  // Asked of rows with a sum only.
  const TDropLimit& Limit(int row) const override {
    const TDropLimit*& limit = limits_[static_cast<std::size_t>(row)];
    if (limit == nullptr) {
      const std::string& text = result_.Rows[static_cast<std::size_t>(row)].LimitText;
      auto found = read_.find(text);
      if (found == read_.end()) found = read_.emplace(text, *ReadTableLimit(text)).first;
      limit = &found->second;
    }
    return *limit;
  }

 private:
  const TTableResult& result_;
  std::vector<std::vector<int>> children_;
  mutable std::vector<const TDropLimit*> limits_;
  mutable std::map<std::string, TDropLimit> read_;
};

}  // namespace

TSumRange RangeOfRow(const TTableResult& result, int row) {
  const TResultRows rows(result);
  // The row and the rows below it, each before the rows it feeds; a loop has no feeder, so the
  // walk ends.
  std::vector<int> below{row};
  for (std::size_t k = 0; k < below.size(); ++k) {
    for (const int child : rows.Children(below[k])) below.push_back(child);
  }
  std::vector<TSumRange> ranges(result.Rows.size());
  TRangeFinder finder(rows);
  const auto rangeOf = [&](int at) -> const TSumRange& {
    return ranges[static_cast<std::size_t>(at)];
  };
  for (auto it = below.rbegin(); it != below.rend(); ++it) {
    ranges[static_cast<std::size_t>(*it)] = finder.RangeOf(*it, rangeOf);
  }
  return ranges[static_cast<std::size_t>(row)];
}

}  // namespace vd
