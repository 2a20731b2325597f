#include "ui/SectionTablePrinting.h"

#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "platform/qt/Fonts.h"
#include "table/editing/ShownOrder.h"
#include "table/output/TableModelLine.h"
#include "table/output/TableTexts.h"
#include "texts/WindowTexts.h"
#include "ui/PagedPrinting.h"
#include "ui/PrintPreview.h"
#include "ui/SectionTableModel.h"

namespace vd {

namespace {

constexpr qreal kReportPointSize = 7;
// Below this the type is too small to read; the columns then take what they need and the
// widest words run on past their cells rather than break.
constexpr qreal kSmallestPointSize = 4;
constexpr int kCellPadding = 2;
// A column wider than this many of its longest words wraps its longer texts at their blanks.
constexpr qreal kWordsPerLine = 2.5;

QString Cell(const QString& tag, const QString& text, const QString& attributes = {}) {
  return QLatin1Char('<') + tag + attributes + QLatin1Char('>') + text.toHtmlEscaped() +
         QStringLiteral("</") + tag + QLatin1Char('>');
}

QString Paragraph(const std::string& text) {
  return Cell(QStringLiteral("p"), QString::fromStdString(text));
}

// The row's colour as the view paints it.
QString RowStyle(const QModelIndex& first) {
  const QVariant background = first.data(Qt::BackgroundRole);
  if (!background.canConvert<QBrush>()) return {};
  return QStringLiteral(" bgcolor=\"%1\"").arg(background.value<QBrush>().color().name());
}

// As the view aligns the cell.
QString CellAlignment(const QModelIndex& index) {
  const auto alignment = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
  return alignment & Qt::AlignRight ? QStringLiteral(" align=\"right\"") : QString();
}

// A name indented by its depth under its feeders as the view indents it, in no-break spaces, which
// the printed table keeps as they are.
QString NameIndent(const TSectionTableModel& model, const QModelIndex& index) {
  if (TSectionTableModel::InputColumn(index.column()) != std::optional(TTableColumn::tcName)) {
    return {};
  }
  const int depth =
      model.Result().Rows[static_cast<std::size_t>(model.DocumentRow(index.row()))].Depth;
  return QString(IndentLevel(depth) * kIndentStepCharacters, QChar(0x00A0));
}

QString TableHtml(const TSectionTableModel& model) {
  QString html =
      QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"%1\"><tr>")
          .arg(kCellPadding);
  for (int c = 0; c < model.columnCount(); ++c) {
    html +=
        Cell(QStringLiteral("th"), model.headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString());
  }
  html += QStringLiteral("</tr>");
  for (int r = 0; r < model.rowCount(); ++r) {
    html += QStringLiteral("<tr") + RowStyle(model.index(r, 0)) + QLatin1Char('>');
    for (int c = 0; c < model.columnCount(); ++c) {
      const QModelIndex index = model.index(r, c);
      html += Cell(QStringLiteral("td"),
                   NameIndent(model, index) + index.data(Qt::DisplayRole).toString(),
                   CellAlignment(index));
    }
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

QTextTable* FirstTable(QTextDocument& document) {
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) return table;
  }
  return nullptr;
}

QString CellText(QTextTable& table, int row, int column) {
  const QTextTableCell cell = table.cellAt(row, column);
  QTextCursor cursor = cell.firstCursorPosition();
  cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return cursor.selectedText();
}

// What a column needs: its longest word (a line can break only at a blank or after a hyphen,
// so the parts between are measured) and its longest text on one line.
struct TColumnNeed {
  qreal Word = 0;
  qreal Line = 0;
};

std::vector<TColumnNeed> ColumnNeeds(QTextTable& table, const QFont& font,
                                     QPagedPaintDevice& printer) {
  QFont bold = font;
  bold.setBold(true);
  const QFontMetricsF plain(font, &printer);
  const QFontMetricsF heading(bold, &printer);
  static const QRegularExpression breaks(QStringLiteral("[\\s]+|(?<=-)"));
  std::vector<TColumnNeed> needs(static_cast<std::size_t>(table.columns()));
  for (int r = 0; r < table.rows(); ++r) {
    const QFontMetricsF& metrics = r == 0 ? heading : plain;
    for (int c = 0; c < table.columns(); ++c) {
      TColumnNeed& need = needs[static_cast<std::size_t>(c)];
      const QString text = CellText(table, r, c);
      need.Line = std::max(need.Line, metrics.horizontalAdvance(text));
      for (const QString& word : text.split(breaks, Qt::SkipEmptyParts)) {
        need.Word = std::max(need.Word, metrics.horizontalAdvance(word));
      }
    }
  }
  return needs;
}

qreal Total(const std::vector<qreal>& widths) {
  return std::accumulate(widths.begin(), widths.end(), qreal{0});
}

// Each column at least its longest word; the room left goes to the columns whose texts would
// wrap, in proportion to what they lack, up to a few words a line. Gives how many times the
// longest words fit the width: below 1 they do not, and the columns share the page as they
// share the words.
qreal FitColumns(QTextTable& table, const QFont& font, QPagedPaintDevice& printer, qreal width) {
  const std::vector<TColumnNeed> needs = ColumnNeeds(table, font, printer);
  // Padding on both sides, a border and a little air, at the printer's resolution.
  const qreal frame = (2 * kCellPadding + 2) * printer.logicalDpiX() / 96.0;
  std::vector<qreal> least;
  std::vector<qreal> wanted;
  for (const TColumnNeed& need : needs) {
    least.push_back(need.Word + frame);
    wanted.push_back(std::max(need.Word, std::min(need.Line, need.Word * kWordsPerLine)) + frame);
  }
  const qreal room = width - Total(least);
  const qreal lacking = Total(wanted) - Total(least);
  const qreal share = room <= 0 ? 0 : lacking > room ? room / lacking : 1;
  std::vector<qreal> widths;
  for (std::size_t c = 0; c < least.size(); ++c) {
    widths.push_back(least[c] + (wanted[c] - least[c]) * share);
  }
  const qreal total = Total(widths);
  // What is left after every column has what it wants widens them all alike.
  const qreal spare = total < width ? (width - total) / static_cast<qreal>(widths.size()) : 0;
  QList<QTextLength> constraints;
  for (const qreal w : widths) {
    constraints << QTextLength(QTextLength::PercentageLength,
                               100 * (w + spare) / std::max(width, total));
  }
  QTextTableFormat format = table.format();
  format.setColumnWidthConstraints(constraints);
  format.setHeaderRowCount(1);
  table.setFormat(format);
  return width / Total(least);
}

// The outer top edge of a row's cells as laid out: above the first line of its cells by the
// padding and the border (both given in pixels of 96 to the inch, as the layout takes them).
qreal RowTop(QTextDocument& document, QTextTable& table, int row, qreal frame) {
  qreal top = std::numeric_limits<qreal>::max();
  for (int c = 0; c < table.columns(); ++c) {
    const QTextBlock block = table.cellAt(row, c).firstCursorPosition().block();
    top = std::min(top, document.documentLayout()->blockBoundingRect(block).top());
  }
  return top - frame;
}

// The document in bands: what stands above the table, the table's rows (the headings first),
// what stands below it; and the headings.
std::vector<TBand> ReportBands(QTextDocument& document, QTextTable& table, qreal dotsPerInch,
                               TBand& headings) {
  const qreal frame = (kCellPadding + 1) * dotsPerInch / 96.0;
  const QRectF area = document.documentLayout()->frameBoundingRect(&table);
  std::vector<qreal> edges = {area.top()};
  for (int r = 1; r < table.rows(); ++r) edges.push_back(RowTop(document, table, r, frame));
  edges.push_back(area.bottom());
  std::vector<TBand> bands = {{0, area.top(), false}};
  for (std::size_t r = 0; r + 1 < edges.size(); ++r) {
    bands.push_back({edges[r], edges[r + 1], r > 0});
  }
  bands.push_back({area.bottom(), document.size().height(), false});
  headings = bands[1];
  return bands;
}

QFont ReportFont(qreal pointSize) {
  QFont font(UiFontFamily(QStringLiteral("MS Sans Serif")));
  font.setPointSizeF(pointSize);
  return font;
}

TPageMarks Marks(const TPrintedTable& printed, const QFont& font) {
  QString head = QString::fromUtf8(texts::kSectionTableTitle);
  if (!printed.FileName.isEmpty()) head += QStringLiteral(" — ") + printed.FileName;
  return {head, printed.Date.toString(QStringLiteral("dd.MM.yyyy")), font};
}

}  // namespace

QString SectionTableReport(const TSectionTableModel& model, const QString& fileName) {
  QString html = QStringLiteral("<html><body>");
  html += Cell(QStringLiteral("h3"), QString::fromUtf8(texts::kSectionTableTitle));
  if (!fileName.isEmpty()) {
    html += Cell(QStringLiteral("p"), QString::fromUtf8(texts::kSectionTableReportFile) + fileName);
  }
  html += Paragraph(TableSettingsLine(model.Settings()));
  html += TableHtml(model);
  html += Paragraph(SummaryText(model.Result()));
  // A four-core copper figure, taken by analogy, is said so under the table as the command says it.
  if (const std::string notes = TableNotesText(model.Result()); !notes.empty()) {
    html += Paragraph(notes);
  }
  html += Paragraph(TableModelLine());
  return html + QStringLiteral("</body></html>");
}

void PrintSectionTable(QPagedPaintDevice& printer, const TPrintedTable& printed) {
  printer.setPageOrientation(QPageLayout::Landscape);
  const TPageMarks marks = Marks(printed, ReportFont(kReportPointSize));
  // The width the bands are laid out to, from an empty document: the report's own is laid out
  // once, after its type and columns are chosen, since a laid-out document lays itself out
  // again whole at every change of its text, type or columns.
  QTextDocument probe;
  LayOutForBands(printer, probe, marks);
  const qreal width = probe.textWidth();
  QTextDocument document;
  document.setDocumentMargin(0);
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(option);
  QTextTable* table = nullptr;
  // A smaller type where the widest words overflow the page, by as much as they overflow it.
  for (qreal size = kReportPointSize;;) {
    document.setDefaultFont(ReportFont(size));
    document.setHtml(printed.Report);
    table = FirstTable(document);
    if (table == nullptr) break;
    const qreal fit = FitColumns(*table, document.defaultFont(), printer, width);
    if (fit >= 1 || size <= kSmallestPointSize) break;
    size = std::max(kSmallestPointSize, size * std::min(fit, 0.97));
  }
  LayOutForBands(printer, document, marks);
  TPageBands pages;
  if (table == nullptr) {
    pages = DealBands({{0, document.size().height(), false}}, {}, BodyHeight(printer, marks));
  } else {
    TBand headings;
    const std::vector<TBand> bands = ReportBands(document, *table, printer.logicalDpiY(), headings);
    pages = DealBands(bands, headings, BodyHeight(printer, marks));
  }
  PrintBands(printer, document, marks, pages);
}

void PreviewAndPrintSectionTable(QWidget* parent, const TPrintedTable& printed) {
  PreviewAndPrint({parent, QString::fromUtf8(texts::kSectionTablePrintTitle),
                   QPageLayout::Landscape,
                   [&printed](QPagedPaintDevice& target) { PrintSectionTable(target, printed); }});
}

}  // namespace vd
