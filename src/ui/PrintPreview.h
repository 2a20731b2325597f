#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace vd {

// The print preview lives in a module of its own beside the program (printing/), the one part
// that needs QtPrintSupport: the library is loaded at the first print instead of at every start,
// where mapping it and resolving its symbols (it binds them all at load) took some 1.6 million
// instructions and 0.3 MiB of peak memory before the main window's first paint.

// What the preview shows: the pages that Paint draws on the printer, which is as yet the preview's
// and becomes the printer chosen in the system's print dialog, where a PDF file is one of them.
struct TPrintPreviewRequest {
  QWidget* Parent = nullptr;
  QString Title;
  QPageLayout::Orientation Orientation = QPageLayout::Portrait;
  std::function<void(QPagedPaintDevice& printer)> Paint;
};

// The module's one entry, by this name (C linkage).
using TPreviewAndPrint = void (*)(const TPrintPreviewRequest& request);
inline constexpr char kPreviewAndPrintSymbol[] = "vd_PreviewAndPrint";

// The print preview, whose print button opens the system's print dialog. Modal; returns when the
// preview is closed. Raises an error that names the module when it cannot be loaded.
void PreviewAndPrint(const TPrintPreviewRequest& request);

}  // namespace vd
