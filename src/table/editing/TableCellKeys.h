#pragma once

#include <string_view>

#include "platform/number/NumberFormat.h"
#include "table/TableColumns.h"

namespace vd {

// A key typed into a cell of the table (KeyRules.h: the code page byte, the cell's whole text),
// under the rule of the main window's input of that column and with the format's separator: power,
// length and cos φ as the numeric edits, voltage and cross-section as the drop-down number boxes,
// the allowed drop as the check window's limit box. What is left of the key (0: refused); names
// and words take every key. A cell asks for no calculation: its commit recomputes the table.
unsigned char TableCellKey(TTableColumn column, unsigned char key, std::string_view text,
                           TNumberFormat format = kTableNumberFormat);

// The rule of a cell or box that takes an allowed drop in percent (the check window's limit box),
// with the format's separator.
unsigned char AllowedDropKey(unsigned char key, std::string_view text,
                             TNumberFormat format = kTableNumberFormat);

}  // namespace vd
