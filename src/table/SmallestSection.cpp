#include "table/SmallestSection.h"

#include <utility>
#include <vector>

#include "calc/CrossSections.h"
#include "calc/DropSelection.h"
#include "platform/number/PlatformError.h"
#include "table/DropSum.h"
#include "table/TableMessages.h"

namespace vd {

namespace {

// Every row below, with its sum added again from the trial's sum at the top.
bool BelowWithin(const TRowsBelow& rows, int top, double topSum) {
  std::vector<std::pair<int, double>> pending{{top, topSum}};
  while (!pending.empty()) {
    const auto [row, sum] = pending.back();
    pending.pop_back();
    for (const int child : rows.Children(row)) {
      const double* own = rows.Fraction(child);
      if (own == nullptr) continue;
      const double childSum = AddDrop(sum, *own);
      if (!rows.Admits(child, childSum)) return false;
      pending.emplace_back(child, childSum);
    }
  }
  return true;
}

bool TrialWithin(const TRowsBelow& rows, int row, const TDropInputs& inputs, double above,
                 std::string_view section) {
  // The trial's own verdict compares its drop alone; the limit given is never used.
  static const TDropLimit kAny = *TDropLimit::FromText("99");
  const TTrial trial = TrySection(inputs, section, kAny);
  if (trial.Verdict == TVerdict::vdFailed) return false;
  try {
    const double sum = AddDrop(above, trial.Results.DropFraction);
    return rows.Admits(row, sum) && BelowWithin(rows, row, sum);
  } catch (const EPlatformError&) {
    return false;
  }
}

}  // namespace

std::string SmallestSectionText(const TRowsBelow& rows, int row, const TDropInputs& inputs,
                                double above) {
  for (const std::string_view section : kCrossSections) {
    if (TrialWithin(rows, row, inputs, above, section)) return std::string(section);
  }
  return std::string(kNoSection);
}

}  // namespace vd
