#include "ui/ReportPrinting.h"

#include <QTextDocument>

#include "platform/qt/Fonts.h"
#include "texts/WindowTexts.h"
#include "ui/PrintPreview.h"

namespace vd {

namespace {

constexpr int kReportPointSize = 10;

}  // namespace

void PrintReportText(QPagedPaintDevice& printer, const QString& text) {
  QTextDocument document;
  QFont font(UiFontFamily(QStringLiteral("MS Sans Serif")));
  font.setPointSize(kReportPointSize);
  document.setDefaultFont(font);
  document.setPlainText(text);
  document.print(&printer);
}

void PreviewAndPrintReport(QWidget* parent, const QString& text) {
  PreviewAndPrint({parent, QString::fromUtf8(texts::kCheckPrintTitle), QPageLayout::Portrait,
                   [&text](QPagedPaintDevice& target) { PrintReportText(target, text); }});
}

}  // namespace vd
