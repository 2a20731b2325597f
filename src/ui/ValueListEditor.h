#pragma once

#include <QPointer>
#include <QTableWidget>
#include <functional>
#include <string>

class QLineEdit;

namespace vd {

// A two-column name/value grid. Row 0 is the title row (the header); data rows count from 1, as
// the callers index them. Only values change: names are never edited, and the user cannot add,
// delete or move rows. Enter opens the current value's cell editor or ends it, keeping the text.
// The values column fills the client width beside the names column: the grid does not scroll
// sideways, and shows a vertical scroll bar only when the rows do not fit.
//
// Every typed character, with the cell editor open or not, passes OnKeyPress first as a
// Windows-1251 byte; a key set to 0 is dropped. A character that the code page cannot hold never
// reaches the handler and is dropped too. An input method's committed characters count as typed,
// and text dropped onto the cell editor is refused. A character typed while no cell editor is open
// first opens the editor with the whole value selected and then goes to it, so it passes the
// handler once. A value cell follows its editor on every change, so a value still being typed is
// read.
class TValueListEditor : public QTableWidget {
  Q_OBJECT

 public:
  using TKeyPressEvent = std::function<void(unsigned char& key)>;

  explicit TValueListEditor(QWidget* parent = nullptr);

  void SetTitleCaptions(const std::string& names, const std::string& values);
  void SetDefaultRowHeight(int height);
  void SetNamesColumnWidth(int width);

  // Adds a row after the last one (append) or before the current one.
  void InsertRow(const std::string& name, const std::string& value, bool append);
  // Data rows plus the title row.
  int RowCount() const noexcept { return rowCount() + 1; }

  // A row outside 1..RowCount()-1 raises "List index out of bounds (row - 1)".
  std::string Name(int row) const;
  std::string Value(int row) const;
  void SetValue(int row, const std::string& value);

  // 1 draws the names column as a fixed column that can be neither selected nor entered.
  void SetFixedCols(int count);
  int FixedCols() const noexcept { return fixedCols_; }

  // The text being edited: the open cell editor's, else the current value.
  std::string EditText() const;
  bool EditorMode() const noexcept { return !editor_.isNull(); }

  void SetOnKeyPress(TKeyPressEvent handler) { onKeyPress_ = std::move(handler); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  class TValueDelegate;

  QTableWidgetItem* ValueItem(int row) const;
  void StyleNameItem(QTableWidgetItem* item) const;
  void KeepCurrentOnValues();
  // Runs OnKeyPress on a typed character; false when it is refused.
  bool KeyPassed(unsigned char key);
  // The cell editor's key handling; true when the key is consumed.
  bool EditorKey(QKeyEvent* event);
  void OpenEditor();
  void EndEditing();

  QPointer<QLineEdit> editor_;
  TKeyPressEvent onKeyPress_;
  int fixedCols_ = 0;
};

}  // namespace vd
