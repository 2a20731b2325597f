#pragma once

#include <QList>
#include <QObject>
#include <functional>

class QAction;
class QKeyEvent;

namespace vd {

// A window's commands whose keys a text field or a drop-down box also uses (Ctrl+Delete deletes
// a word, Alt+Down opens a list): while `editing` says that such an editor holds the keyboard,
// those keys are the editor's and the commands wait for the grid; their menu items still act.
// Installed on the window, where the shortcut's override request arrives after the editor and
// its parents have let it pass.
class TEditorShortcuts : public QObject {
  Q_OBJECT

 public:
  TEditorShortcuts(QWidget* window, QList<QAction*> commands, std::function<bool()> editing);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsCommandKey(const QKeyEvent& event) const;

  QList<QAction*> commands_;
  std::function<bool()> editing_;
};

}  // namespace vd
