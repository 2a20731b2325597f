#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/DropCalculation.h"
#include "table/SectionTable.h"
#include "table/compute/TableResult.h"
#include "table/compute/TableTree.h"
#include "table/editing/MainInputs.h"

namespace vd {

// What a shell offers while a table of sections is edited: the words of the list cells, the
// names of new rows, and the texts that tell of a row. Both shells take them from here.

// The words a shell writes into a row: "~" and "=", "1ф", "2ф+N" and "3ф" (empty for ctNone),
// "медь" and "алюминий" (the material list's items).
std::string_view KindWord(bool ac) noexcept;
std::string_view ConnectionWord(TConnection connection) noexcept;
std::string_view MaterialWord(int material) noexcept;

// The items of a column's drop-down list: the words of the kind, connection (the empty item
// first: a DC row has none), material and laying (the empty item first: heating not checked); the
// main window's voltages of the row's kind; its cross-sections. Empty for a column without a list
// of its own (the feeder's list is the other rows' names).
std::vector<std::string_view> ColumnItems(TTableColumn column, bool dcRow);
// Whether the column's list holds every text the cell takes (the words), or only offers some.
bool IsWordColumn(TTableColumn column) noexcept;
// The item of a word column's list that means the same as the text, in whichever synonym it is
// written; -1 for a text no item means.
int MatchingItem(TTableColumn column, std::string_view text);

// The feeder's list of a row: the source (empty) first, then every other row's name.
std::vector<std::string> FeederItems(const TSectionTable& table, int row);

// "Участок 1", "Участок 2", …: the first that no row bears.
std::string FreeSectionName(const TSectionTable& table);

// A row that "Добавить строку" puts after the current row (-1: none, at the end), from the main
// window's inputs (RowOfMainInputs) and named FreeSectionName; fed from the current row
// (RowFedFrom) when asked and there is one.
struct TAddedRow {
  int At = 0;
  TSectionRow Row;
};
TAddedRow RowToAdd(const TSectionTable& table, int current, bool fedFromCurrent,
                   const TMainInputs& inputs, char32_t separator);

// A new row fed from `feeder`, the rest taken from the main window (RowOfMainInputs): the
// feeder's name as its feeder and, where the main window holds the other kind, the feeder's kind,
// voltage, connection and cos φ (none under direct current), since a row of one kind cannot be
// fed from a row of the other. A feeder of no known kind leaves the rest as it is.
TSectionRow RowFedFrom(TSectionRow row, const TSectionRow& feeder);

// What a paste puts into one cell: the text without the one line break that ends a single cell
// copied from a spreadsheet; nullopt for several cells (a tab or a line break left), which a cell
// never holds.
std::optional<std::string> OneCellOfPaste(std::string_view text);

// The question before a row that feeds others is deleted; empty when none is fed from it.
std::string DeleteQuestion(const TSectionTable& table, const TTableTree& tree, int row);

// What the mark of a row says, beside its colour: its fault with its column, or the limit it
// exceeds and why its heating exceeds; empty for a row within.
std::string RowMarkText(const TRowResult& row);

}  // namespace vd
