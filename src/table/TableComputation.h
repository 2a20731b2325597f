#pragma once

#include "calc/DropLimit.h"
#include "platform/number/NumberFormat.h"
#include "table/SectionTable.h"
#include "table/TableResult.h"
#include "table/TableTree.h"

namespace vd {

struct TTableSettings {
  TDropLimit Limit;                           // the allowed drop of a row that gives none
  std::string PrecisionText;                  // the number of decimals of every text, "0" to "9"
  TNumberFormat Format = kTableNumberFormat;  // of the cells' numbers and every text
};

// The table from the source to every load, over its tree (TableTree.h). Each row
// goes through the main window's request (RowRequest.h); the drop from the source adds the stored
// drop fractions of the path in order from the source, each addition in the extended type and
// stored as a double, as every step of the calculation is; the sum is compared exactly with the
// row's allowed drop. Faults are rows' outcomes: a row below a failing row has no sum and names
// the row that fails. Numbers are read and written in the settings' format, the decimal comma,
// whatever the separator of the user's settings.
TTableResult ComputeTable(const TSectionTable& table, const TTableTree& tree,
                          const TTableSettings& settings);

}  // namespace vd
