#include "ui/SectionTableView.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/PlainToolTip.h"

namespace vd {

namespace {

// The editor's text field: the box's own for an editable list; none for a list of words.
QLineEdit* TextField(QWidget* editor) {
  if (auto* field = qobject_cast<QLineEdit*>(editor)) return field;
  if (auto* box = qobject_cast<QComboBox*>(editor)) return box->lineEdit();
  return nullptr;
}

bool OpensEditor(const QKeyEvent& event) {
  const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
  return (enter || event.key() == Qt::Key_F2) && event.modifiers() == Qt::NoModifier;
}

}  // namespace

TSectionTableView::TSectionTableView(QWidget* parent) : QTableView(parent) {
  ShowPlainToolTips(horizontalHeader());
}

bool TSectionTableView::EditorHasKeys() const {
  return state() == EditingState && isAncestorOf(QApplication::focusWidget());
}

void TSectionTableView::CommitEdit() {
  if (state() != EditingState) return;
  QWidget* editor = indexWidget(currentIndex());
  if (editor == nullptr) return;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

QModelIndex TSectionTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action == MoveNext) return NextInput(true);
  if (action == MovePrevious) return NextInput(false);
  return QTableView::moveCursor(action, modifiers);
}

// The input cell after (or before) the current one in reading order; the current one at the
// end, where a spreadsheet's Tab stops too rather than going round to the first row.
QModelIndex TSectionTableView::NextInput(bool forward) const {
  const QAbstractItemModel* table = model();
  const QModelIndex current = currentIndex();
  if (table == nullptr || !current.isValid()) return current;
  const int columns = table->columnCount();
  const int cells = table->rowCount() * columns;
  for (int cell = current.row() * columns + current.column() + (forward ? 1 : -1);
       cell >= 0 && cell < cells; cell += forward ? 1 : -1) {
    const QModelIndex index = table->index(cell / columns, cell % columns);
    if (table->flags(index) & Qt::ItemIsEditable) return index;
  }
  return current;
}

void TSectionTableView::keyPressEvent(QKeyEvent* event) {
  if (OpensEditor(*event) && state() != EditingState && currentIndex().isValid() &&
      edit(currentIndex(), EditKeyPressed, event)) {
    return;
  }
  QTableView::keyPressEvent(event);
}

bool TSectionTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool opening = index.isValid() && indexWidget(index) == nullptr;
  // Qt would hand the typed key to the editor over its present text.
  const bool typed = trigger == AnyKeyPressed && event != nullptr;
  if (!QTableView::edit(index, trigger, typed ? nullptr : event)) return false;
  QWidget* editor = indexWidget(index);
  if (!opening || editor == nullptr) return true;
  QLineEdit* field = TextField(editor);
  if (typed) {
    TypeAfresh(editor, event);
  } else if (field != nullptr && trigger == EditKeyPressed) {
    field->end(false);
  } else if (field != nullptr && trigger == AllEditTriggers) {
    // Tab, or a new row: typing replaces the text, as in a text cell (Qt selects those alone).
    field->selectAll();
  }
  return true;
}

void TSectionTableView::TypeAfresh(QWidget* editor, QEvent* event) {
  QLineEdit* field = TextField(editor);
  const QString before = field != nullptr ? field->text() : QString();
  if (field != nullptr) field->clear();
  QCoreApplication::sendEvent(editor->focusProxy() != nullptr ? editor->focusProxy() : editor,
                              event);
  // A key that the cell's rule refuses leaves the cell as it was, as when it is not edited.
  if (field != nullptr && field->text().isEmpty() && !before.isEmpty()) {
    field->setText(before);
    field->selectAll();
  }
}

void TSectionTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const bool stepping = hint == QAbstractItemDelegate::EditNextItem ||
                        hint == QAbstractItemDelegate::EditPreviousItem;
  if (stepping && NextInput(hint == QAbstractItemDelegate::EditNextItem) == currentIndex()) {
    hint = QAbstractItemDelegate::NoHint;
  }
  QTableView::closeEditor(editor, hint);
}

}  // namespace vd
