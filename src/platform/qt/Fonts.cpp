#include "platform/qt/Fonts.h"

#include <QFontDatabase>
#include <initializer_list>

namespace vd {

namespace {

QString FirstInstalled(std::initializer_list<const char*> families) {
  for (const char* family : families) {
    const QString name = QString::fromLatin1(family);
    if (QFontDatabase::hasFamily(name)) {
      return name;
    }
  }
  return QString::fromLatin1(*families.begin());
}

}  // namespace

QString UiFontFamily(const QString& family) {
  if (family.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
    return FirstInstalled({"DejaVu Sans", "Liberation Sans"});
  }
  if (family.compare(QStringLiteral("Palatino Linotype"), Qt::CaseInsensitive) == 0) {
    return FirstInstalled({"P052", "DejaVu Serif"});
  }
  return family;
}

QFont UiFont(const QString& family, int pixelHeight, bool bold, bool italic) {
  QFont font(UiFontFamily(family));
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace vd
