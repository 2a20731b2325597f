#pragma once

#include <optional>
#include <string>
#include <vector>

#include "table/TableColumns.h"
#include "table/compute/RowRequest.h"

namespace vd {

enum class TRowStatus { rsWithin, rsExceeds, rsError };

// What a table says of one row. Every text is the main window's display text at the table's
// number of decimals, with the decimal comma.
struct TRowResult {
  TRowStatus Status = TRowStatus::rsError;
  int Parent = -1;     // the feeding row; -1 for the source, an unknown name or a loop
  bool Rooted = true;  // the feeding rows lead to the source (no unknown name, no loop)
  int Depth = 0;       // rows between this one and the source
  TRowOutcome Own;     // the row's own request
  // The power its request was given (typed, or derived from the rows it feeds when its cell is
  // empty), and the plain sum of the powers of the rows it feeds; empty where there is none.
  std::string DesignText;
  std::string InstalledText;
  std::optional<float> Design;  // their values, as the power input stores them
  std::optional<float> Installed;
  bool DerivedPower = false;  // DesignText is Кс × ΣP
  bool HasSum = false;
  double SumFraction = 0;  // the drop from the source to the end of the row
  std::string SumText;
  std::string LimitText;     // the allowed drop that the sum was compared with
  std::string SmallestText;  // a cross-section, kNoSection, or empty for a row without a sum
  // rsError: the message, and the column it concerns.
  std::string Error;
  TTableColumn ErrorColumn = TTableColumn::tcName;
};

struct TTableResult {
  std::vector<TRowResult> Rows;
  long Within = 0;
  long Exceeds = 0;
  long Failed = 0;
};

}  // namespace vd
