#include "platform/qt/Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <initializer_list>

namespace vd {

namespace {

// A family that several foundries make is listed as "Family [foundry]".
bool IsListed(const QStringList& installed, const QString& family) {
  for (const QString& name : installed) {
    const qsizetype foundry = name.indexOf(QStringLiteral(" ["));
    const QStringView listed = foundry < 0 ? QStringView(name) : QStringView(name).left(foundry);
    if (listed.compare(family, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// The stand-ins are real family names, so they are looked up among the installed families as
// they are: hasFamily() would first resolve each as an alias through fontconfig's rules.
QString FirstInstalled(std::initializer_list<const char*> families) {
  const QStringList installed = QFontDatabase::families();
  for (const char* family : families) {
    const QString name = QString::fromLatin1(family);
    if (IsListed(installed, name)) return name;
  }
  return QString::fromLatin1(*families.begin());
}

}  // namespace

// Each stand-in is looked up once per run, not again for each of the main window's controls.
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
