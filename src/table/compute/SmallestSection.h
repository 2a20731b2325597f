#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "calc/CrossSections.h"
#include "calc/DropCalculation.h"
#include "calc/DropLimit.h"
#include "calc/DropSelection.h"
#include "platform/number/NumberFormat.h"

namespace vd {

// What the search for a row's section needs to know of the rows it feeds.
class TRowsBelow {
 public:
  virtual ~TRowsBelow() = default;
  virtual std::span<const int> Children(int row) const = 0;
  // The row's own stored drop fraction; null for a row without a sum, which has none to keep.
  virtual const double* Fraction(int row) const = 0;
  // The row's allowed drop. Rows that share one return the same object.
  virtual const TDropLimit& Limit(int row) const = 0;
};

// The drops from the source at the end of a row for which every row below it that has a sum
// stays within its allowed drop, its sum added again from that drop, exactly as the table adds
// it: a closed range of doubles, or none. Each addition is monotonic in the drop above it and
// each limit admits every drop below one it admits, so the drops that keep one row below within
// form a range, and so do those that keep them all.
struct TSumRange {
  bool Empty = false;
  double Low = 0;
  double High = 0;

  bool Holds(double sum) const noexcept { return !Empty && Low <= sum && sum <= High; }
};

// The ranges of rows found one at a time, each after the rows it feeds, so that a table edited
// finds again those of the rows an edit reaches only. Keeps the largest drop of each limit met.
class TRangeFinder {
 public:
  explicit TRangeFinder(const TRowsBelow& rows);
  ~TRangeFinder();
  TRangeFinder(const TRangeFinder&) = delete;
  TRangeFinder& operator=(const TRangeFinder&) = delete;

  // The range of a row from the ranges of the rows it feeds, which rangeOf gives by row.
  TSumRange RangeOf(int row, const std::function<const TSumRange&(int)>& rangeOf);

 private:
  double Highest(const TDropLimit& limit);

  const TRowsBelow& rows_;
  std::unordered_map<const TDropLimit*, double> highest_;
};

// The range of every row, by row, found from the rows below in one pass up the order given
// (each row after the row that feeds it): a few additions per row, whatever the depth.
std::vector<TSumRange> RangesBelow(const TRowsBelow& rows, std::span<const int> order);

// The trials of a row at the items of the cross-section list, each the main window's calculation
// with the cross-section text replaced (DropSelection.h), made once each as the searches ask for
// them: the drop's and the heating's searches try the same sections. The list's texts are read
// in the format given, the table's.
class TSectionTrials {
 public:
  TSectionTrials(const TDropInputs& inputs, TNumberFormat format);
  ~TSectionTrials();
  TSectionTrials(const TSectionTrials&) = delete;
  TSectionTrials& operator=(const TSectionTrials&) = delete;

  // The trial at kCrossSections[index].
  const TTrial& At(std::size_t index);

 private:
  const TDropInputs& inputs_;
  TNumberFormat format_;
  std::array<std::optional<TTrial>, kCrossSections.size()> trials_;
};

// Whether a row's own drop, added to the drop above it, keeps the row within its limit and the
// rows below within theirs; not when the sum is beyond the double range.
bool SumKeepsWithin(double above, double own, const TDropLimit& limit, const TSumRange& below);

// Whether the trial at kCrossSections[index] keeps this row and every row that it feeds,
// directly or not, within their allowed drops, all other rows unchanged: its drop added to the
// drop above the row and compared with the row's limit and with the row's range below.
bool KeepsDropsWithin(const TRowsBelow& rows, int row, TSectionTrials& trials, std::size_t index,
                      double above, const TSumRange& below);

// The first item of the cross-section list that keeps the drops within (KeepsDropsWithin); none
// when even the last does not. The list is tried from the smallest up and the search stops at the
// first: the drop falls as the section grows only for positive lengths and voltages, which the
// main window does not demand.
std::optional<std::size_t> SmallestSectionByDrop(const TRowsBelow& rows, int row,
                                                 TSectionTrials& trials, double above,
                                                 const TSumRange& below);

}  // namespace vd
