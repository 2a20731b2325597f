#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>

class QMimeData;

namespace vd {

// A table file dragged from a file manager onto the window: the window takes the drop when it
// brings a local file that table/TableFileName.h calls a table (the first such, of several),
// and the handler gets its name once the drop is over, from the event loop, so that its
// questions do not hold the file manager's drag. Installed on the window, which takes drops for
// every control in it.
class TTableFileDrop : public QObject {
  Q_OBJECT

 public:
  TTableFileDrop(QWidget* window, std::function<void(const std::string&)> dropped);

  static std::optional<std::string> TableFileOf(const QMimeData* data);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const std::string&)> dropped_;
};

}  // namespace vd
