#pragma once

#include <QTableView>

namespace vd {

// The table as the keyboard goes through it, as in a spreadsheet: a typed character opens the
// cell's editor afresh with that character (the list cells too); Enter or F2 edits the present
// text from its end; an editor opened by Tab or for a new row holds its whole text selected (a
// click places the cursor as Qt does). Tab and Shift+Tab step over the read-only result columns to
// the next input cell, from the end of a row to the start of the next, and open its editor; at the
// last input cell (the first, backwards) they commit and stay there, and from the grid they go on
// to the window's other controls. Column tooltips show as plain text.
class TSectionTableView : public QTableView {
  Q_OBJECT

 public:
  explicit TSectionTableView(QWidget* parent = nullptr);

  using QTableView::edit;

  // A cell's editor is open and holds the keyboard.
  bool EditorHasKeys() const;
  // Commits the cell being edited and closes its editor, so that a command acts on what the
  // user sees.
  void CommitEdit();

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  QModelIndex NextInput(bool forward) const;
  // Types the key or the input method's text that opened the editor into its emptied text.
  void TypeAfresh(QWidget* editor, QEvent* event);
};

}  // namespace vd
