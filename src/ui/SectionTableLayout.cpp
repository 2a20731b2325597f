#include "ui/SectionTableLayout.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <charconv>
#include <vector>

#include "table/TableColumns.h"
#include "table/editing/ShownColumns.h"
#include "ui/SectionTableDelegate.h"

namespace vd {

namespace {

// Texts of the first rows are measured: a long table is not read through for its widths.
constexpr int kMeasuredRows = 200;
constexpr int kMaxFittedWidth = 200;
constexpr int kMinWidth = 16;
constexpr int kMaxWidth = 2000;
constexpr int kTextMargin = 10;

std::optional<int> ReadNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

int TextWidth(const QTableView& view, int column) {
  const QFontMetrics metrics(view.font());
  int width = 0;
  const int rows = std::min(view.model()->rowCount(), kMeasuredRows);
  for (int r = 0; r < rows; ++r) {
    const QModelIndex index = view.model()->index(r, column);
    const int indent = TSectionTableDelegate::TextIndent(metrics, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    width = std::max(width, indent + metrics.horizontalAdvance(text) + kTextMargin);
  }
  return std::min(width, kMaxFittedWidth);
}

}  // namespace

void FitColumnWidths(QTableView& view) {
  QHeaderView& header = *view.horizontalHeader();
  for (int c = 0; c < view.model()->columnCount(); ++c) {
    header.resizeSection(c, std::max(header.sectionSizeHint(c), TextWidth(view, c)));
  }
}

void PlaceResultsBesideNames(QTableView& view) {
  QHeaderView& header = *view.horizontalHeader();
  int place = 1;
  for (const TResultColumn column :
       {TResultColumn::rcVerdict, TResultColumn::rcSumPercent, TResultColumn::rcHeating,
        TResultColumn::rcSmallestSection, TResultColumn::rcDecidedBy}) {
    header.moveSection(header.visualIndex(ShownIndex(column)), place++);
  }
}

std::string SizeText(QSize size) {
  return std::to_string(size.width()) + 'x' + std::to_string(size.height());
}

std::optional<QSize> ReadSizeText(const std::string& text) {
  const std::vector<std::string_view> parts = Split(text, 'x');
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int> width = ReadNumber(parts[0]);
  const std::optional<int> height = ReadNumber(parts[1]);
  if (!width || !height || *width < 200 || *height < 150 || *width > 20000 || *height > 20000) {
    return std::nullopt;
  }
  return QSize(*width, *height);
}

std::string ColumnWidthsText(const QTableView& view) {
  std::string text;
  for (int c = 0; c < view.model()->columnCount(); ++c) {
    if (c > 0) text += ',';
    text += std::to_string(view.columnWidth(c));
  }
  return text;
}

bool ApplyColumnWidthsText(QTableView& view, const std::string& text) {
  const std::vector<std::string_view> parts = Split(text, ',');
  if (static_cast<int>(parts.size()) != view.model()->columnCount()) return false;
  std::vector<int> widths;
  for (const std::string_view part : parts) {
    const std::optional<int> width = ReadNumber(part);
    if (!width || *width < kMinWidth || *width > kMaxWidth) return false;
    widths.push_back(*width);
  }
  for (std::size_t c = 0; c < widths.size(); ++c) {
    view.setColumnWidth(static_cast<int>(c), widths[c]);
  }
  return true;
}

}  // namespace vd
