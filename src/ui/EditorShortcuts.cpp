#include "ui/EditorShortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace vd {

TEditorShortcuts::TEditorShortcuts(QWidget* window, QList<QAction*> commands,
                                   std::function<bool()> editing)
    : QObject(window), commands_(std::move(commands)), editing_(std::move(editing)) {
  window->installEventFilter(this);
}

bool TEditorShortcuts::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  if (!IsCommandKey(*static_cast<QKeyEvent*>(event)) || !editing_()) return false;
  // Accepted, the override sends the key to the editor instead of running the shortcut.
  event->accept();
  return true;
}

bool TEditorShortcuts::IsCommandKey(const QKeyEvent& event) const {
  const QKeySequence pressed(event.keyCombination());
  for (const QAction* command : commands_) {
    for (const QKeySequence& keys : command->shortcuts()) {
      if (keys.matches(pressed) == QKeySequence::ExactMatch) return true;
    }
  }
  return false;
}

}  // namespace vd
