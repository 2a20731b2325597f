#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace vd {

class TSectionTableModel;

// The printed table: a heading with the file, the allowed drop and the precision, the table
// with its results and verdicts (rows over their limit and failing rows shaded as on screen),
// the summary, and the calculation model on one line. Rich text, laid out by QTextDocument.
QString SectionTableReport(const TSectionTableModel& model, const QString& fileName);

// Lays the report out on the printer's pages, turned to landscape.
void PrintSectionTable(QPrinter& printer, const QString& report);

// The print preview, whose print button opens the system's print dialog (where a PDF file is
// one of the printers), as the check window prints. Modal.
void PreviewAndPrintSectionTable(QWidget* parent, const QString& report);

}  // namespace vd
