#include "platform/qt/Images.h"

#include <QImage>
#include <QImageReader>

namespace vd {

QPixmap ReadPng(const QString& path) {
  QImageReader reader(path, "png");
  // With the format named and detection off, the reader takes its built-in PNG handler and
  // asks no plugin.
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

}  // namespace vd
