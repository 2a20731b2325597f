#include "ui/SectionTablePrinting.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include "platform/qt/Fonts.h"
#include "table/TableModelLine.h"
#include "table/TableTexts.h"
#include "texts/WindowTexts.h"
#include "ui/SectionTableModel.h"

namespace vd {

namespace {

constexpr int kReportPointSize = 7;

QString Cell(const QString& tag, const QString& text) {
  return QLatin1Char('<') + tag + QLatin1Char('>') + text.toHtmlEscaped() + QStringLiteral("</") +
         tag + QLatin1Char('>');
}

QString Paragraph(const std::string& text) {
  return Cell(QStringLiteral("p"), QString::fromStdString(text));
}

QString RowStyle(const TRowResult& row) {
  switch (row.Status) {
    case TRowStatus::rsExceeds:
      return QStringLiteral(" bgcolor=\"#ffd6d6\"");
    case TRowStatus::rsError:
      return QStringLiteral(" bgcolor=\"#fff3c4\"");
    case TRowStatus::rsWithin:
      break;
  }
  return {};
}

// Names and verdicts take the room; the numbers need little of it.
int ColumnPercent(int column) {
  if (column == Index(TTableColumn::tcName)) return 10;
  if (column == Index(TTableColumn::tcFedFrom)) return 8;
  if (TSectionTableModel::ResultColumn(column) == TResultColumn::rcVerdict) return 11;
  return 5;
}

QString TableHtml(const TSectionTableModel& model) {
  QString html =
      QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr>");
  for (int c = 0; c < model.columnCount(); ++c) {
    html += QStringLiteral("<th width=\"%1%\">").arg(ColumnPercent(c)) +
            model.headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString().toHtmlEscaped() +
            QStringLiteral("</th>");
  }
  html += QStringLiteral("</tr>");
  for (int r = 0; r < model.rowCount(); ++r) {
    html += QStringLiteral("<tr") + RowStyle(model.Result().Rows[static_cast<std::size_t>(r)]) +
            QLatin1Char('>');
    for (int c = 0; c < model.columnCount(); ++c) {
      html += Cell(QStringLiteral("td"), model.index(r, c).data(Qt::DisplayRole).toString());
    }
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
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
  html += Paragraph(TableModelLine());
  return html + QStringLiteral("</body></html>");
}

void PrintSectionTable(QPrinter& printer, const QString& report) {
  printer.setPageOrientation(QPageLayout::Landscape);
  QTextDocument document;
  QFont font(UiFontFamily(QStringLiteral("MS Sans Serif")));
  font.setPointSize(kReportPointSize);
  document.setDefaultFont(font);
  document.setHtml(report);
  document.print(&printer);
}

void PreviewAndPrintSectionTable(QWidget* parent, const QString& report) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle(QString::fromUtf8(texts::kSectionTablePrintTitle));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&report](QPrinter* target) { PrintSectionTable(*target, report); });
  preview.exec();
}

}  // namespace vd
