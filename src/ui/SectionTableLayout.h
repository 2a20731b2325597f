#pragma once

#include <QSize>
#include <optional>
#include <string>

class QTableView;

namespace vd {

// How wide the table window and its columns are, and where the results stand. A column is as
// wide as the longest line of its heading (the headings break at their blanks) and its texts in
// the first rows, up to a cap for names and messages (the whole text is the cell's tooltip); so
// no heading is cut, and the results, next to the names, are in view at the window's default
// size. What the user sets is kept in sections.kdt as two lines, "1180x600" and "150,130,…".

// The window's size when sections.kdt gives none.
inline constexpr QSize kSectionTableWindowSize(1180, 600);

void FitColumnWidths(QTableView& view);

// The verdict, the drop from the source, the heating's verdict, the smallest section and what
// decides it shown next to the names, where they are in view when a table opens; the model, and
// so the files, the copy and the print, keep the table's order.
void PlaceResultsBesideNames(QTableView& view);

std::string SizeText(QSize size);
// A size of at least 200 × 150 and at most 20 000 × 20 000; nullopt otherwise.
std::optional<QSize> ReadSizeText(const std::string& text);

std::string ColumnWidthsText(const QTableView& view);
// Takes the widths when there is one, between 16 and 2 000 pixels, for each of the view's
// columns; false, and nothing changed, otherwise.
bool ApplyColumnWidthsText(QTableView& view, const std::string& text);

}  // namespace vd
