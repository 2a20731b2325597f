#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "calc/DropLimit.h"
#include "platform/number/NumberFormat.h"
#include "sizing/HeatingNorm.h"
#include "table/SectionTable.h"
#include "table/compute/SmallestSection.h"
#include "table/compute/TableResult.h"
#include "table/compute/TableTree.h"

namespace vd {

struct TTableSettings {
  TDropLimit Limit;                           // the allowed drop of a row that gives none
  std::string PrecisionText;                  // the number of decimals of every text, "0" to "9"
  TNumberFormat Format = kTableNumberFormat;  // of the cells' numbers and every text
  // The laying and the medium's temperature of a row that gives none: no laying, heating is not
  // checked; no temperature, the norm's reference for the laying's medium.
  std::optional<TLaying> DefaultLaying = std::nullopt;
  std::optional<int> DefaultAmbientC = std::nullopt;
};

// The table from the source to every load, over its tree (TableTree.h). A feeder whose power is
// empty takes the power derived from the rows it feeds (DerivedPower.h), found up the tree. Each
// row goes through the main window's request (RowRequest.h); the drop from the source adds the
// stored drop fractions of the path in order from the source, each addition in the extended type
// and stored as a double, as every step of the calculation is; the sum is compared exactly with the
// row's allowed drop. A row that gives a laying, or takes the settings', is checked by heating and
// by its protective device at its own section with its own current (HeatingRule.h), and its
// smallest section must pass heating as well as keep the drops within. Faults are rows' outcomes: a
// row below a failing row has no sum and names the row that fails. Numbers are read and written in
// the settings' format, the decimal comma, whatever the separator of the user's settings.
TTableResult ComputeTable(const TSectionTable& table, const TTableTree& tree,
                          const TTableSettings& settings);

// A computed table with what its computation found on the way, kept so that an edit computes
// again only the rows it can change.
struct TTableState {
  TTableResult Result;
  std::vector<std::optional<TDropLimit>> Limits;  // a row's own allowed drop
  std::vector<int> Causes;        // the row whose fault a failing row carries: itself or one above
  std::vector<TSumRange> Ranges;  // the drops at the end of a row that keep the rows below within
};

// New values for some rows of a state, computed beside it and swapped in at once, so that a
// computation that throws leaves the state as it was.
struct TTableChange {
  std::vector<int> Rows;
  std::vector<TRowResult> Results;
  std::vector<std::optional<TDropLimit>> Limits;
  std::vector<int> Causes;
  std::vector<TSumRange> Ranges;

  void SwapInto(TTableState& state) noexcept;
};

TTableState ComputeTableState(const TSectionTable& table, const TTableTree& tree,
                              const TTableSettings& settings);

// ComputeTableState in steps of a few rows each, so that a shell can paint and answer input
// between them: the same bits. The table, the tree and the settings must outlive it unchanged.
class TTableStateInSteps {
 public:
  TTableStateInSteps(const TSectionTable& table, const TTableTree& tree,
                     const TTableSettings& settings);
  ~TTableStateInSteps();
  TTableStateInSteps(const TTableStateInSteps&) = delete;
  TTableStateInSteps& operator=(const TTableStateInSteps&) = delete;

  // Computes up to `rows` rows more (each row counts once in each of the computation's four
  // passes over the table): true when the state is complete.
  bool Advance(std::size_t rows);
  // The state, once Advance said it is complete.
  TTableState Take();

 private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};

// What the edited cells can change of the rows below the edited rows: their requests too (a
// name, a feeder or a kind, which the rows below read), or only their drops from the source.
enum class TEditReach : char { erRequestsBelow, erSumsBelow };

// The rows of a state whose results an edit can change: the rows `edited`, computed afresh, and
// every row below them in the tree, computed afresh or, by `reach`, keeping their requests and
// adding their drops from the source again; the feeders above them (and from `feedersBefore`, the
// rows that fed them before, when the tree changed) whose powers are derived one from the other,
// computed afresh, and the other rows below the highest of those, whose drops from the source are
// added again; and the rows on all their paths to the source, whose smallest sections depend on
// the rows below. The same bits as ComputeTableState after the edit.
TTableChange ComputeTableChange(const TSectionTable& table, const TTableTree& tree,
                                const TTableSettings& settings, const TTableState& state,
                                std::span<const int> edited, std::span<const int> feedersBefore,
                                TEditReach reach = TEditReach::erRequestsBelow);

}  // namespace vd
