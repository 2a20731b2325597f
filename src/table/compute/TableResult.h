#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sizing/HeatingRule.h"
#include "table/TableColumns.h"
#include "table/compute/RowRequest.h"

namespace vd {

enum class TRowStatus { rsWithin, rsExceeds, rsError };

// What a row says of its conductor's heating and its protective device.
struct TRowHeating {
  std::optional<THeatingConditions> Conditions;  // none: heating is not checked
  THeatingCheck Check;  // of the row's own section, when checked and the row computed
  // The own section's item of the cross-section list; the list's size for a section not in it.
  std::size_t SectionIndex = 0;
  std::string PermissibleText;  // Iz at the table's decimals; empty without a figure
  std::string DeviceText;       // the chosen rating as typed, or the proposed one
  // Of a row with a sum: the first section of the list by the drops alone and, where heating is
  // checked, by heating alone (none: no section does), and the criterion that decides.
  std::optional<std::size_t> ByDrop;
  std::optional<std::size_t> ByHeating;
  std::string DecidedText;

  bool Checked() const noexcept { return Conditions.has_value(); }
  bool Exceeds() const noexcept { return Checked() && Check.Verdict == THeatingVerdict::hvExceeds; }
};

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
  std::string LimitText;    // the allowed drop that the sum was compared with
  bool DropWithin = false;  // the sum is within the limit; Status asks heating too
  TRowHeating Heating;
  // A cross-section that keeps the drops within and, where heating is checked, passes it;
  // kNoSection; or empty for a row without a sum.
  std::string SmallestText;
  // rsError: the message, and the column it concerns.
  std::string Error;
  TTableColumn ErrorColumn = TTableColumn::tcName;
};

struct TTableResult {
  std::vector<TRowResult> Rows;
  long Within = 0;
  long Exceeds = 0;
  long Failed = 0;
  long HeatingUnchecked = 0;  // of the rows within or exceeding, those whose heating is not checked
};

}  // namespace vd
