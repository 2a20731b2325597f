#pragma once

#include <QTableView>

namespace vd {

// The table as the keyboard goes through it: Tab and Shift+Tab step over the read-only result
// columns to the next input cell, from the end of a row to the start of the next, and open its
// editor; Enter on a cell that is not being edited opens its editor, as F2 does.
class TSectionTableView : public QTableView {
  Q_OBJECT

 public:
  using QTableView::QTableView;

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QModelIndex NextInput(bool forward) const;
};

}  // namespace vd
