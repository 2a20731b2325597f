#pragma once

#include <array>
#include <string>

#include "calc/DropCalculation.h"
#include "calc/MainView.h"
#include "table/SectionTable.h"

namespace vd {

// The main window's inputs as a shell reads or sets them (MainView.h): the five texts in the
// order of TInputField, written with the main window's decimal separator, the kind, the
// material's item (-1: a row that names no material the list holds leaves the list alone) and the
// checked connection (ctNone: leaves the buttons alone).
using TMainInputs = TViewInputs;

// A new row of the table from the main window's inputs, its words as the table writes them and
// its numbers with the table's comma; a DC row has neither cos φ nor connection. No name.
TSectionRow RowOfMainInputs(const TMainInputs& inputs, char32_t separator);

// The main window's inputs for a row ("В главное окно"), its numbers with `separator`. Throws
// std::runtime_error with the table's message for a row of no known kind.
TMainInputs MainInputsOfRow(const TSectionRow& row, char32_t separator);

}  // namespace vd
