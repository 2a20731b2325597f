#include "ui/CellPasteFilter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <optional>
#include <string>
#include <utility>

#include "table/editing/TableEditing.h"

namespace vd {

namespace {

std::optional<QString> OneCell(const QString& text) {
  const std::optional<std::string> cell = OneCellOfPaste(text.toStdString());
  if (!cell) return std::nullopt;
  return QString::fromStdString(*cell);
}

bool IsPasteKey(const QEvent& event) {
  return event.type() == QEvent::KeyPress &&
         static_cast<const QKeyEvent&>(event).matches(QKeySequence::Paste);
}

bool IsSelectionPaste(const QEvent& event) {
  return event.type() == QEvent::MouseButtonRelease &&
         static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton &&
         QGuiApplication::clipboard()->supportsSelection();
}

}  // namespace

TCellPasteFilter::TCellPasteFilter(QLineEdit* field, std::function<void()> refused)
    : QObject(field), field_(*field), refused_(std::move(refused)) {
  field->installEventFilter(this);
}

bool TCellPasteFilter::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (field_.isReadOnly()) return false;
  if (IsPasteKey(*event)) {
    Paste(QClipboard::Clipboard);
    return true;
  }
  if (IsSelectionPaste(*event)) {
    Paste(QClipboard::Selection);
    return true;
  }
  switch (event->type()) {
    case QEvent::ContextMenu:
      ShowMenu(*static_cast<QContextMenuEvent*>(event));
      return true;
    case QEvent::Drop:
      return DropRefused(*static_cast<QDropEvent*>(event));
    default:
      return false;
  }
}

void TCellPasteFilter::Paste(QClipboard::Mode mode) {
  const std::optional<QString> cell = OneCell(QGuiApplication::clipboard()->text(mode));
  if (!cell) {
    refused_();
    return;
  }
  // As the field's own paste: the middle button's at the pointer, the others over the
  // selection, within the field's length.
  if (mode == QClipboard::Selection) field_.deselect();
  if (!cell->isEmpty() || field_.hasSelectedText()) field_.insert(*cell);
}

// The field's own menu, its "Paste" through the same check.
void TCellPasteFilter::ShowMenu(const QContextMenuEvent& event) {
  QMenu* menu = field_.createStandardContextMenu();
  if (menu == nullptr) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (QAction* item : menu->actions()) {
    // Named as Qt names it, in the same translation, its keys after a tab.
    if (item->text().section(u'\t', 0, 0) != QLineEdit::tr("&Paste")) continue;
    disconnect(item, &QAction::triggered, nullptr, nullptr);
    connect(item, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
  }
  menu->popup(event.globalPos());
}

bool TCellPasteFilter::DropRefused(const QDropEvent& event) {
  const QMimeData* data = event.mimeData();
  if (data == nullptr || !data->hasText()) return false;
  if (OneCell(data->text()) == data->text()) return false;
  refused_();
  return true;
}

}  // namespace vd
