// Lists every locale that Qt knows, one "name<TAB>decimal separator" a line, the separator as Qt
// gives it for the name written as a locale variable holds it ("de_CH.UTF-8").
#include <QLocale>
#include <QSet>
#include <cstdio>

int main() {
  QSet<QString> seen;
  const QList<QLocale> all =
      QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  for (const QLocale& locale : all) {
    const QString name = locale.name();
    if (name == QLatin1String("C") || seen.contains(name)) continue;
    seen.insert(name);
    const QLocale fromVariable(name + QLatin1String(".UTF-8"));
    std::printf("%s\t%s\n", qPrintable(name), qPrintable(fromVariable.decimalPoint()));
  }
  return 0;
}
