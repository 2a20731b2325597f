#include "ui/RecentTablesMenu.h"

#include <QDir>

#include "platform/qt/Application.h"
#include "settings/RecentTables.h"
#include "texts/WindowTexts.h"

namespace vd {

namespace {

// "&1 /home/user/сеть.csv": an ampersand of the name is shown, not taken as an access key.
QString ItemCaption(std::size_t place, const std::string& name) {
  QString path = QDir::toNativeSeparators(QString::fromStdString(name));
  path.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return QLatin1Char('&') + QString::number(place + 1) + QLatin1Char(' ') + path;
}

}  // namespace

TRecentTablesMenu::TRecentTablesMenu(QWidget* parent,
                                     std::function<void(const std::string&)> chosen)
    : QMenu(QString::fromUtf8(texts::kSectionTableRecentMenu), parent), chosen_(std::move(chosen)) {
  connect(this, &QMenu::aboutToShow, this, Guarded([this] { ShowList(); }));
  ShowList();
}

void TRecentTablesMenu::ShowList() {
  clear();
  const std::vector<std::string> names = LoadRecentTables().Names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string name = names[i];
    QAction* item = addAction(ItemCaption(i, name));
    connect(item, &QAction::triggered, this, Guarded([this, name] { chosen_(name); }));
  }
  setEnabled(!names.empty());
}

}  // namespace vd
