// The report on paper: the text that "Печать…" lays out, printed to a PDF file as a user would
// print it from the print dialog, and read back.

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "TestMain.h"
#include "calc/DropReport.h"
#include "ui/PagedPrinting.h"
#include "ui/ReportPrinting.h"

using namespace vd;

namespace {

// Line breaks, indents and the form feed that ends a PDF page all shrink to single spaces, so two
// texts compare by their words whatever their layout.
QString Words(QString text) {
  return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

}  // namespace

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

  // The table's printout deals its rows to pages whole, the headings above the rows of each
  // page: a page of 100 holds the heading (20) and four rows of 20.
  void bandsAreDealtWhole_data() {
    QTest::addColumn<QList<qreal>>("heights");  // the first band before the headings, then rows
    QTest::addColumn<QString>("pages");         // each page's bands by their tops
    QTest::newRow("one page") << QList<qreal>{10, 20, 20} << QStringLiteral("0 10 30 50");
    QTest::newRow("the fifth row on the next page, under the headings")
        << QList<qreal>{0, 20, 20, 20, 20, 20} << QStringLiteral("0 0 20 40 60 80 | 0 100");
    QTest::newRow("headings never alone at a foot")
        << QList<qreal>{75, 20, 20} << QStringLiteral("0 | 75 95 115");
    QTest::newRow("a row taller than a page is cut")
        << QList<qreal>{0, 150} << QStringLiteral("0 0 20 | 0 100");
  }
  void bandsAreDealtWhole() {
    QFETCH(QList<qreal>, heights);
    QFETCH(QString, pages);
    std::vector<TBand> bands;
    qreal top = 0;
    bands.push_back({top, top + heights[0], false});
    top += heights[0];
    const TBand headings{top, top + 20, false};
    bands.push_back(headings);
    top += 20;
    for (qsizetype i = 1; i < heights.size(); ++i) {
      bands.push_back({top, top + heights[i], true});
      top += heights[i];
    }
    QStringList dealt;
    for (const std::vector<TBand>& page : DealBands(bands, headings, 100)) {
      QStringList tops;
      for (const TBand& band : page) tops << QString::number(band.Top);
      dealt << tops.join(u' ');
    }
    QCOMPARE(dealt.join(QStringLiteral(" | ")), pages);
  }
};

VD_QTEST_MAIN(ReportPrintingTest)
#include "ReportPrintingTest.moc"
