#pragma once

#include <string>

#include "table/SectionTable.h"
#include "table/compute/TableResult.h"
#include "table/compute/TableTree.h"

namespace vd {

// The three outputs of a computed table; each holds every row, CSV and JSON in the file's order.

// CSV (CsvWriter.h): the input columns as read, the user's own columns as they came, then the
// result columns. Read back, it gives the same table.
std::string TableCsv(const TSectionTable& table, const TTableResult& result,
                     const TTableTree& tree);

// An input text as the CSV holds it: as read, but the kind "=" as the word "постоянный", which
// means the same.
std::string_view WrittenText(TTableColumn column, std::string_view text) noexcept;

// A row's field of the user's own column (TSectionTable::OtherColumns), empty where it has none.
std::string_view OtherText(const TSectionRow& row, std::size_t column) noexcept;

// An aligned table for a terminal in the order of the tree (TTableTree::Order: each row under the
// row that feeds it), the names indented by their depth below the source up to ten levels, a
// deeper one with its depth as "[12] "; then the closing line (SummaryText) and what the figures
// rest on beyond the norm (TableNotesText). The verdict of a row whose heating exceeds tells why,
// as a view's row message does. Control characters are shown escaped (VisibleText.h).
std::string TableText(const TSectionTable& table, const TTableResult& result,
                      const TTableTree& tree);

// A JSON array, one object per row: its line, its input texts under the columns' English names,
// the fields of the user's own columns under "other", an object in the file's order keyed by
// their headers (OtherColumnKeys: a repeated or empty header still keeps its value; {} where the
// file has no such column), its result texts under the columns' English names, its status
// ("within", "exceeds", "error"), why heating exceeds
// ("heating_reason", where it does), that a permissible current is taken by analogy
// ("permissible_note", a four-core copper cable's), the fault with its column, and the stored
// numbers under "values" (null where there is none): the powers in kW, the current, the drops, the
// permissible current and the device's rating.
std::string TableJson(const TSectionTable& table, const TTableResult& result,
                      const TTableTree& tree);

}  // namespace vd
