#pragma once

#include "calc/DropCalculation.h"
#include "calc/DropLimit.h"
#include "calc/DropSelection.h"
#include "platform/number/NumberFormat.h"
#include "table/compute/SmallestSection.h"

namespace vd {

// The longest length of a table's row at its own section, written with one decimal, that keeps
// the row and every row it feeds, directly or not, within their allowed drops, all other rows
// unchanged: the search of FindLongestLength, each trial the main window's request with the
// length text replaced, judged as the smallest section's trials are (KeepsDropsWithin): its drop
// added to the drop above the row, compared with the row's limit and with the range below. A
// trial is within by that judgement alone; its results stay the row's own. Heating asks nothing
// here: the current does not depend on the length.
TLongestLength LongestRowLength(const TDropInputs& inputs, double above, const TDropLimit& limit,
                                const TSumRange& below, TNumberFormat format = kTableNumberFormat);

}  // namespace vd
