#include "ui/SectionTableDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/Application.h"
#include "table/compute/RowWords.h"
#include "table/editing/ShownOrder.h"
#include "table/editing/TableCellKeys.h"
#include "table/editing/TableEditing.h"
#include "table/file/TableFileError.h"
#include "ui/CellPasteFilter.h"
#include "ui/KeyPressFilter.h"
#include "ui/PlainToolTip.h"
#include "ui/SectionTableModel.h"

namespace vd {

namespace {

using C = TTableColumn;

QLineEdit* TextField(QObject* editor) {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(editor);
}

// The text a typed key joins: a selection goes when the key is typed over it.
std::string TextOf(QObject* sender) {
  const QLineEdit* field = TextField(sender);
  if (field == nullptr) return {};
  QString text = field->text();
  if (field->hasSelectedText()) text.remove(field->selectionStart(), field->selectedText().size());
  return text.toStdString();
}

// The column's key rule on the editor's whole text. Only the number cells are bound: a bound
// drop-down box also refuses dropped text, which the feeder's box takes.
void BindCellKeys(QWidget* editor, const TShownColumn& shown) {
  if (!shown.KeyRule) return;
  const TTableColumn column = *shown.Input;
  BindKeyPress(editor, [column](QObject* sender, unsigned char& key) {
    Application->Guard([&] { key = TableCellKey(column, key, TextOf(sender)); });
  });
}

template <class Text>
QStringList Strings(const std::vector<Text>& items) {
  QStringList strings;
  for (const std::string_view item : items) {
    strings << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
  }
  return strings;
}

QComboBox* ListBox(QWidget* parent, const QStringList& items, bool editable) {
  auto* box = new QComboBox(parent);
  box->setEditable(editable);
  box->addItems(items);
  if (editable) {
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
  }
  return box;
}

bool RowIsDc(const QModelIndex& index) {
  const QString kind = index.siblingAtColumn(Index(C::tcKind)).data(Qt::EditRole).toString();
  return ReadKind(kind.toStdString()) == std::optional<bool>(false);
}

QStringList FeederNames(const QModelIndex& index) {
  const auto* model = qobject_cast<const TSectionTableModel*>(index.model());
  return model ? Strings(FeederItems(model->Table(), model->DocumentRow(index.row())))
               : QStringList();
}

QWidget* NewEditor(QWidget* parent, const TShownColumn& shown, const QModelIndex& index) {
  const TTableColumn column = *shown.Input;
  switch (shown.Editing) {
    case TCellEditing::ceFeeders:
      return ListBox(parent, FeederNames(index), true);
    case TCellEditing::ceWords:
      return ListBox(parent, Strings(ColumnItems(column, false)), false);
    case TCellEditing::ceOffered:
      return ListBox(parent, Strings(ColumnItems(column, RowIsDc(index))), true);
    case TCellEditing::ceText:
    case TCellEditing::ceNone:
      break;
  }
  return new QLineEdit(parent);
}

}  // namespace

int TSectionTableDelegate::TextIndent(const QFontMetrics& metrics, const QModelIndex& index) {
  if (TSectionTableModel::InputColumn(index.column()) != std::optional(C::tcName)) return 0;
  const auto* model = qobject_cast<const TSectionTableModel*>(index.model());
  if (model == nullptr || index.row() >= model->rowCount()) return 0;
  const int row = model->DocumentRow(index.row());
  const int depth = model->Result().Rows[static_cast<std::size_t>(row)].Depth;
  return IndentLevel(depth) * kIndentStepCharacters * metrics.averageCharWidth();
}

// The cell's background, selection and focus across the whole cell; its text after the indent.
void TSectionTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  const int indent = TextIndent(option.fontMetrics, index);
  if (indent == 0) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QWidget* widget = cell.widget;
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  QStyleOptionViewItem back = cell;
  back.text.clear();
  style->drawControl(QStyle::CE_ItemViewItem, &back, painter, widget);
  QStyleOptionViewItem text = cell;
  text.rect.setLeft(text.rect.left() + indent);
  text.state &= ~QStyle::State_HasFocus;
  style->drawControl(QStyle::CE_ItemViewItem, &text, painter, widget);
}

QSize TSectionTableDelegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
  return QStyledItemDelegate::sizeHint(option, index) +
         QSize(TextIndent(option.fontMetrics, index), 0);
}

QWidget* TSectionTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const {
  const TShownColumn* shown = TSectionTableModel::ShownColumn(index.column());
  if (shown == nullptr || !shown->IsInput()) return nullptr;
  QWidget* editor = NewEditor(parent, *shown, index);
  BindCellKeys(editor, *shown);
  if (auto* edit = qobject_cast<QLineEdit*>(editor)) edit->setAcceptDrops(false);
  if (QLineEdit* field = TextField(editor)) {
    // A longer field would make the table's file unreadable.
    field->setMaxLength(static_cast<int>(kMaxFieldCharacters));
    new TCellPasteFilter(field, [this] { emit PasteRefused(); });
  }
  editor->setAccessibleName(
      index.model()->headerData(index.column(), Qt::Horizontal, Qt::AccessibleTextRole).toString());
  return editor;
}

void TSectionTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QString text = index.data(Qt::EditRole).toString();
  if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    edit->setText(text);
    return;
  }
  auto* box = qobject_cast<QComboBox*>(editor);
  if (box == nullptr) return;
  if (box->isEditable()) {
    box->setCurrentIndex(box->findText(text));
    box->setEditText(text);
    return;
  }
  box->setCurrentIndex(
      MatchingItem(*TSectionTableModel::InputColumn(index.column()), text.toStdString()));
}

void TSectionTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                         const QModelIndex& index) const {
  QString text;
  if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    text = edit->text();
  } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
    // A word list left on no item keeps the cell's own word.
    if (!box->isEditable() && box->currentIndex() < 0) return;
    text = box->currentText();
  }
  Application->Guard([&] { model->setData(index, text, Qt::EditRole); });
}

// The row's mark, as plain text: a name is no markup.
bool TSectionTableDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                      const QStyleOptionViewItem& /*option*/,
                                      const QModelIndex& index) {
  if (event == nullptr || view == nullptr || event->type() != QEvent::ToolTip) return false;
  const QString text = index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
  const QRect cell = view->visualRect(index);
  QToolTip::showText(event->globalPos(), PlainToolTip(text), view->viewport(), cell);
  event->setAccepted(!text.isEmpty());
  return true;
}

}  // namespace vd
