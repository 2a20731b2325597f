/*
 * Steers the keyboard through the table: moveCursor hands Qt's next and previous moves to
 * NextInput, which looks for the nearest editable cell by the model's flags, and keyPressEvent
 * makes Enter open the current cell's editor.
 */
#include "ui/SectionTableView.h"

#include <QKeyEvent>

namespace vd {

QModelIndex TSectionTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action == MoveNext) return NextInput(true);
  if (action == MovePrevious) return NextInput(false);
  return QTableView::moveCursor(action, modifiers);
}

QModelIndex TSectionTableView::NextInput(bool forward) const {
  const QAbstractItemModel* table = model();
  const QModelIndex current = currentIndex();
  if (table == nullptr || !current.isValid()) return current;
  const int columns = table->columnCount();
  const int cells = table->rowCount() * columns;
  int cell = current.row() * columns + current.column();
  for (int step = 0; step < cells; ++step) {
    // Cells are numbered row by row. Going back adds cells - 1, so the remainder never meets a
    // negative number: of 20 cells, 0 is followed by 19.
    cell = (cell + (forward ? 1 : cells - 1)) % cells;
    const QModelIndex index = table->index(cell / columns, cell % columns);
    if (table->flags(index) & Qt::ItemIsEditable) return index;
  }
  return current;
}

void TSectionTableView::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && state() != EditingState && event->modifiers() == Qt::NoModifier &&
      currentIndex().isValid() && edit(currentIndex(), EditKeyPressed, event)) {
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace vd
