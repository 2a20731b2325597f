#include "ui/SectionTableStart.h"

#include <QFileInfo>

#include "platform/qt/Application.h"
#include "settings/RecentTables.h"
#include "ui/SectionTableWindow.h"

namespace vd {

namespace {

bool g_opened = false;

void OpenLastTable(TSectionTableWindow& window) {
  const std::optional<std::string> last = LoadRecentTables().Newest();
  if (last && QFileInfo(QString::fromStdString(*last)).isFile()) window.OpenFile(*last);
}

}  // namespace

TSectionTableWindow& ShowSectionTableWindow(bool lastTable) {
  if (SectionTableWindow == nullptr) {
    Application->CreateForm(SectionTableWindow);
    if (lastTable && !g_opened) OpenLastTable(*SectionTableWindow);
  }
  g_opened = true;
  SectionTableWindow->Show();
  SectionTableWindow->raise();
  SectionTableWindow->activateWindow();
  return *SectionTableWindow;
}

void OpenInSectionTableWindow(const std::string& fileName) {
  TSectionTableWindow& window = ShowSectionTableWindow(false);
  if (window.ChangesSettled()) window.OpenFile(fileName);
}

void ForgetSectionTableOpenings() noexcept { g_opened = false; }

}  // namespace vd
