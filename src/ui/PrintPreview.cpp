#include "ui/PrintPreview.h"

#include <QCoreApplication>
#include <QLibrary>
#include <stdexcept>
#include <string>

namespace vd {

namespace {

// The module sits beside the program, in the build tree as in the install tree.
TPreviewAndPrint LoadPreviewAndPrint() {
  QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/") +
                  QString::fromLatin1(VD_PRINT_MODULE));
  const auto entry = reinterpret_cast<TPreviewAndPrint>(module.resolve(kPreviewAndPrintSymbol));
  if (entry == nullptr) {
    throw std::runtime_error("Не удалось загрузить модуль печати: " +
                             module.errorString().toStdString());
  }
  // The library stays loaded when its QLibrary goes: the entry remains valid for the run.
  return entry;
}

}  // namespace

void PreviewAndPrint(const TPrintPreviewRequest& request) {
  // A failed load is not kept: the next print tries again.
  static const TPreviewAndPrint entry = LoadPreviewAndPrint();
  entry(request);
}

}  // namespace vd
