#include "ui/ReportPrinting.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include "platform/qt/Fonts.h"
#include "texts/WindowTexts.h"

namespace vd {

namespace {

constexpr int kReportPointSize = 10;

}  // namespace

void PrintReportText(QPrinter& printer, const QString& text) {
  QTextDocument document;
  QFont font(UiFontFamily(QStringLiteral("MS Sans Serif")));
  font.setPointSize(kReportPointSize);
  document.setDefaultFont(font);
  document.setPlainText(text);
  document.print(&printer);
}

void PreviewAndPrintReport(QWidget* parent, const QString& text) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle(QString::fromUtf8(texts::kCheckPrintTitle));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&text](QPrinter* target) { PrintReportText(*target, text); });
  preview.exec();
}

}  // namespace vd
