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

// Each stand-in is looked up once per run: hasFamily() resolves aliases through fontconfig on
// every call, and asking it again for each of the main window's controls took about a third of
// the program's start-up.
QString UiFontFamily(const QString& family) {
  if (family.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
    static const QString sans = FirstInstalled({"DejaVu Sans", "Liberation Sans"});
    return sans;
  }
  if (family.compare(QStringLiteral("Palatino Linotype"), Qt::CaseInsensitive) == 0) {
    static const QString serif = FirstInstalled({"P052", "DejaVu Serif"});
    return serif;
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
