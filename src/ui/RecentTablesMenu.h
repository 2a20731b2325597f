#pragma once

#include <QMenu>
#include <functional>
#include <string>

namespace vd {

// "Последние файлы": the table files of settings/RecentTables.h, newest first, numbered for the
// keyboard. The list is read each time the menu opens, so that every window and every run sees
// the same; with none it is disabled. A file chosen goes to the handler by its name.
class TRecentTablesMenu : public QMenu {
  Q_OBJECT

 public:
  TRecentTablesMenu(QWidget* parent, std::function<void(const std::string&)> chosen);

  // Its items as the file says now.
  void ShowList();

 private:
  std::function<void(const std::string&)> chosen_;
};

}  // namespace vd
