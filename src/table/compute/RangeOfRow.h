#pragma once

#include "table/compute/SmallestSection.h"
#include "table/compute/TableResult.h"

namespace vd {

// The range of one row (TSumRange) found again from a computed table's results alone, as the
// computation found it: the rows below it by their feeders, their stored drops, and the allowed
// drops their sums were compared with. It reads the rows below that one only, so a shell can ask
// it for the row it shows without keeping the computation's ranges of every row.
TSumRange RangeOfRow(const TTableResult& result, int row);

}  // namespace vd
