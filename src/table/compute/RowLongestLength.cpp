#include "table/compute/RowLongestLength.h"

#include <string>

namespace vd {

TLongestLength LongestRowLength(const TDropInputs& inputs, double above, const TDropLimit& limit,
                                const TSumRange& below, TNumberFormat format) {
  // The trial's own verdict compares its drop alone; the limit given it is never used.
  static const TDropLimit kAny = *TDropLimit::FromText("99", kTableNumberFormat);
  return FindLongestLength(
      [&](const std::string& text) {
        TTrial trial = TryLength(inputs, text, kAny, format);
        if (trial.Verdict != TVerdict::vdFailed) {
          trial.Verdict = SumKeepsWithin(above, trial.Results.DropFraction, limit, below)
                              ? TVerdict::vdWithin
                              : TVerdict::vdExceeds;
        }
        return trial;
      },
      format);
}

}  // namespace vd
