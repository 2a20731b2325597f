#pragma once

#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace vd {

// Lays a plain-text report out on the printer's pages, one paragraph per line.
void PrintReportText(QPagedPaintDevice& printer, const QString& text);

// The print preview of the report, whose print button opens the system's print dialog (where a
// PDF file is one of the printers). Modal; returns when the preview is closed.
void PreviewAndPrintReport(QWidget* parent, const QString& text);

}  // namespace vd
