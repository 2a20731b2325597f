#pragma once

#include <span>
#include <string>

#include "calc/DropCalculation.h"

namespace vd {

// What the search for a row's section needs to know of the rows it feeds.
class TRowsBelow {
 public:
  virtual ~TRowsBelow() = default;
  virtual std::span<const int> Children(int row) const = 0;
  // The row's own stored drop fraction; null for a row without a sum, which has none to keep.
  virtual const double* Fraction(int row) const = 0;
  // Whether a drop from the source is within the row's allowed drop.
  virtual bool Admits(int row, double sum) const = 0;
};

// The first item of the cross-section list for which this row and every row that it feeds,
// directly or not, stay within their allowed drops, all other rows unchanged; kNoSection when
// even the last does not. Each trial is the main window's calculation with the cross-section
// text replaced (DropSelection.h); the sums below are added again from it, exactly. The list is
// tried from the smallest up and the search stops at the first that keeps every row within:
// the drop falls as the section grows only for positive lengths and voltages, which the main
// window does not demand.
std::string SmallestSectionText(const TRowsBelow& rows, int row, const TDropInputs& inputs,
                                double above);

}  // namespace vd
