// The report on paper: the text that "Печать…" lays out, printed to a PDF file as a user would
// print it from the print dialog, and read back.

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "TestMain.h"
#include "calc/DropReport.h"
#include "ui/ReportPrinting.h"

using namespace vd;

namespace {

// Line breaks, indents and the form feed that ends a PDF page all shrink to single spaces, so two
// texts compare by their words whatever their layout.
QString Words(QString text) {
  return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

}  // namespace

// The report is computed from fixed inputs, printed to a PDF in the current directory and
// extracted again by an external pdftotext process.
class ReportPrintingTest : public QObject {
  Q_OBJECT

 private slots:
  void pdfHoldsTheReport() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) is not installed");

    TCheckedRequest request{{1, 220, 100, 1.5, 1, 0, TConnection::ctSinglePhase, true},
                            {},
                            "1",
                            "220",
                            "100",
                            "1,5",
                            "1",
                            "2"};
    const TDropLimit limit = *TDropLimit::FromText("5");
    // Results starts empty and must be filled before CheckDrop and DropReport read it.
    request.Results = ComputeDrop(request.Inputs);
    const QString report = QString::fromStdString(
        DropReport(request, limit, CheckDrop(request.Inputs, request.Results, limit)));

    const QString pdf = QDir::current().filePath(QStringLiteral("report.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The PDF has to be complete when this returns, since pdftotext opens it next.
    PrintReportText(printer, report);

    QProcess reader;
    // The final "-" sends the text to standard output, in the UTF-8 that fromUtf8 expects.
    reader.start(pdftotext,
                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    // One page, numbered at its foot.
    QCOMPARE(Words(text), Words(report) + QStringLiteral(" 1"));
    // This searches the raw text, so the phrase must also stay on one line with its spacing
    // intact.
    QVERIFY(text.contains(QStringLiteral("Допустимая потеря: 5 %")));
  }
};

VD_QTEST_MAIN(ReportPrintingTest)
#include "ReportPrintingTest.moc"
