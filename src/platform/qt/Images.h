#pragma once

#include <QPixmap>
#include <QString>

namespace vd {

// A PNG picture (a resource or a file) decoded by Qt's own PNG reader; null when it cannot be
// read. QPixmap and QIcon would first offer the file to every image-format plugin, loading each
// of them, although none of them reads PNG.
QPixmap ReadPng(const QString& path);

}  // namespace vd
