#pragma once

#include <QDate>
#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace vd {

class TSectionTableModel;

// The printed table: a heading with the file, the allowed drop and the precision, the table
// with its results and verdicts (rows over their limit and failing rows shaded as on screen,
// numbers aligned right as on screen), the summary, and the calculation model on one line. Rich
// text, laid out by QTextDocument.
QString SectionTableReport(const TSectionTableModel& model, const QString& fileName);

// What every page of the printout names beside its number.
struct TPrintedTable {
  QString Report;
  QString FileName;  // empty for a table not yet saved
  QDate Date;
};

// Lays the report out on the printer's pages, turned to landscape: each page with the title,
// the file and the date at its head, "1 из 29" at its foot and the column headings above its
// rows. The columns take the widths of their longest words, so that a word is broken only at
// a hyphen; where even those do not fit the page, the type is made smaller until they do.
void PrintSectionTable(QPagedPaintDevice& printer, const TPrintedTable& table);

// The print preview, whose print button opens the system's print dialog (where a PDF file is
// one of the printers), as the check window prints. Modal.
void PreviewAndPrintSectionTable(QWidget* parent, const TPrintedTable& table);

}  // namespace vd
