#include "ui/ValueListEditor.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "entry/KeyRules.h"
#include "platform/number/PlatformError.h"
#include "platform/qt/Colors.h"
#include "ui/CommittedText.h"
#include "ui/TypedKey.h"

namespace vd {

namespace {

constexpr int kNamesColumn = 0;
constexpr int kValuesColumn = 1;
QString ToQt(const std::string& text) { return QString::fromStdString(text); }

// Keys that open the cell editor and then go to it: backspace and printable characters, among
// them those the code page lacks (0), which the editor then refuses.
bool OpensEditor(unsigned char key) { return key == 0 || key == kKeyBackspace || key >= ' '; }

}  // namespace

// Creates plain line editors that write their text into the cell on every change, and routes the
// editor's keys through the grid before Qt's own editor handling sees them.
class TValueListEditor::TValueDelegate : public QStyledItemDelegate {
 public:
  explicit TValueDelegate(TValueListEditor* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                        const QModelIndex& index) const override {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    // Dropped text would skip the key rule.
    edit->setAcceptDrops(false);
    const QPersistentModelIndex cell(index);
    connect(edit, &QLineEdit::textChanged, grid_, [grid = grid_, cell](const QString& text) {
      if (cell.isValid()) grid->model()->setData(cell, text);
    });
    grid_->editor_ = edit;
    return edit;
  }

  // Rewriting an unchanged text would move the caret to the end on every keystroke.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* edit = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (edit->text() != text) edit->setText(text);
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && grid_->EditorKey(static_cast<QKeyEvent*>(event)))
      return true;
    if (event->type() == QEvent::InputMethod) {
      TypeCommittedText(object, *static_cast<QInputMethodEvent*>(event));
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  TValueListEditor* grid_;
};

TValueListEditor::TValueListEditor(QWidget* parent) : QTableWidget(0, 2, parent) {
  setItemDelegate(new TValueDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::EditKeyPressed);
  setTabKeyNavigation(false);
  setShowGrid(true);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  verticalHeader()->hide();
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  // The values take whatever the names leave of the client width, however narrow, so that the
  // grid never scrolls sideways and the names always start at its left edge.
  horizontalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setSectionResizeMode(kNamesColumn, QHeaderView::Interactive);
  horizontalHeader()->setSectionResizeMode(kValuesColumn, QHeaderView::Stretch);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TValueListEditor::SetTitleCaptions(const std::string& names, const std::string& values) {
  setHorizontalHeaderLabels({ToQt(names), ToQt(values)});
}

void TValueListEditor::SetDefaultRowHeight(int height) {
  verticalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(height);
  horizontalHeader()->setFixedHeight(height);
}

void TValueListEditor::SetNamesColumnWidth(int width) { setColumnWidth(kNamesColumn, width); }

void TValueListEditor::InsertRow(const std::string& name, const std::string& value, bool append) {
  const int row = append || currentRow() < 0 ? rowCount() : currentRow();
  insertRow(row);
  auto* nameItem = new QTableWidgetItem(ToQt(name));
  StyleNameItem(nameItem);
  setItem(row, kNamesColumn, nameItem);
  setItem(row, kValuesColumn, new QTableWidgetItem(ToQt(value)));
  KeepCurrentOnValues();
}

QTableWidgetItem* TValueListEditor::ValueItem(int row) const {
  if (row < 1 || row > rowCount()) throw ListIndexError(row - 1);
  return item(row - 1, kValuesColumn);
}

std::string TValueListEditor::Name(int row) const {
  ValueItem(row);
  return item(row - 1, kNamesColumn)->text().toStdString();
}

std::string TValueListEditor::Value(int row) const { return ValueItem(row)->text().toStdString(); }

void TValueListEditor::SetValue(int row, const std::string& value) {
  ValueItem(row)->setText(ToQt(value));
}

void TValueListEditor::SetFixedCols(int count) {
  fixedCols_ = count > 0 ? 1 : 0;
  for (int row = 0; row < rowCount(); ++row) StyleNameItem(item(row, kNamesColumn));
  KeepCurrentOnValues();
}

void TValueListEditor::StyleNameItem(QTableWidgetItem* item) const {
  if (fixedCols_ > 0) {
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(clBtnFace());
  } else {
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setBackground(QBrush());
  }
}

void TValueListEditor::KeepCurrentOnValues() {
  if (rowCount() == 0) return;
  const int row = currentRow() < 0 ? 0 : currentRow();
  if (currentColumn() != kValuesColumn) setCurrentCell(row, kValuesColumn);
}

std::string TValueListEditor::EditText() const {
  if (editor_) return editor_->text().toStdString();
  const QTableWidgetItem* current = currentItem();
  return current != nullptr && current->column() == kValuesColumn ? current->text().toStdString()
                                                                  : std::string();
}

bool TValueListEditor::KeyPassed(unsigned char key) {
  if (key == 0) return false;
  if (onKeyPress_) onKeyPress_(key);
  return key != 0;
}

bool TValueListEditor::EditorKey(QKeyEvent* event) {
  const std::optional<unsigned char> typed = TypedKey(*event);
  if (!typed) return false;
  if (!KeyPassed(*typed)) return true;
  if (*typed != kKeyEnter) return false;
  EndEditing();
  return true;
}

void TValueListEditor::keyPressEvent(QKeyEvent* event) {
  const std::optional<unsigned char> typed = TypedKey(*event);
  if (!typed) {
    QTableWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  if (OpensEditor(*typed)) {
    OpenEditor();
    if (editor_) {
      QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(),
                     event->isAutoRepeat(), static_cast<quint16>(event->count()));
      QCoreApplication::sendEvent(editor_, &copy);
      return;
    }
  }
  if (KeyPassed(*typed) && *typed == kKeyEnter) OpenEditor();
}

void TValueListEditor::inputMethodEvent(QInputMethodEvent* event) {
  TypeCommittedText(this, *event);
  QTableWidget::inputMethodEvent(event);
}

void TValueListEditor::OpenEditor() {
  // An open editor keeps its caret: the characters of one commit follow each other into it.
  if (editor_) return;
  const QModelIndex current = currentIndex();
  if (!current.isValid() || current.column() != kValuesColumn) return;
  edit(current);
  if (editor_) editor_->selectAll();
}

void TValueListEditor::EndEditing() {
  if (!editor_) return;
  QWidget* editor = editor_;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TValueListEditor::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  if (editor == editor_) editor_ = nullptr;
  QTableWidget::closeEditor(editor, hint);
}

void TValueListEditor::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid() && index.column() < fixedCols_) return;
  QTableWidget::mousePressEvent(event);
}

QModelIndex TValueListEditor::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex target = QTableWidget::moveCursor(action, modifiers);
  if (!target.isValid() || target.column() >= fixedCols_) return target;
  return model()->index(target.row(), kValuesColumn);
}

}  // namespace vd
