// The print module (see ui/PrintPreview.h): the printer and its preview dialog, the only code
// of the program that QtPrintSupport serves. What the pages show is drawn by the caller.
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <type_traits>

#include "ui/PrintPreview.h"

extern "C" Q_DECL_EXPORT void vd_PreviewAndPrint(const vd::TPrintPreviewRequest& request) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(request.Orientation);
  QPrintPreviewDialog preview(&printer, request.Parent);
  preview.setWindowTitle(request.Title);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&request](QPrinter* target) { request.Paint(*target); });
  preview.exec();
}

static_assert(std::is_same_v<decltype(&vd_PreviewAndPrint), vd::TPreviewAndPrint>,
              "the entry has the type that the program resolves it as");
