#include "ui/SectionTableDelegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <optional>

#include "calc/CrossSections.h"
#include "entry/KeyRules.h"
#include "platform/number/DecimalSeparatorScope.h"
#include "platform/qt/Application.h"
#include "table/RowWords.h"
#include "ui/KeyPressFilter.h"
#include "ui/SectionTableModel.h"

namespace vd {

namespace {

using C = TTableColumn;

// The main window's voltage lists of either kind.
const QStringList kAcVoltages = {QStringLiteral("220"), QStringLiteral("380")};
const QStringList kDcVoltages = {QStringLiteral("12"), QStringLiteral("24")};

std::string TextOf(QObject* sender) {
  if (auto* combo = qobject_cast<QComboBox*>(sender)) return combo->currentText().toStdString();
  if (auto* edit = qobject_cast<QLineEdit*>(sender)) return edit->text().toStdString();
  return {};
}

// A rule of KeyRules.h on the editor's whole text, with the table's comma.
template <class Rule>
void BindRule(QWidget* editor, Rule rule) {
  BindKeyPress(editor, [rule](QObject* sender, unsigned char& key) {
    Application->Guard([&] {
      const DecimalSeparatorScope separator(U',');
      key = rule(key, TextOf(sender));
    });
  });
}

// The numeric edits: their own filter, then the main window's handler (moshKeyPress).
unsigned char NumericEditRule(unsigned char key, const std::string& text) {
  return MoshKeyPress(NumericKeyFilter(key, text)).key;
}

unsigned char DropDownRule(unsigned char key, const std::string& text) {
  return VoltageKeyPress(key, text).key;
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

QStringList CrossSections() {
  QStringList items;
  for (const std::string_view item : kCrossSections) {
    items << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
  }
  return items;
}

// The other rows' names, the source (empty) first.
QStringList FeederNames(const TSectionTableModel& model, int row) {
  QStringList names{QString()};
  const auto& rows = model.Table().Rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& name = rows[i].Text(C::tcName);
    if (static_cast<int>(i) != row && !name.empty()) names << QString::fromStdString(name);
  }
  return names;
}

bool RowIsDc(const QModelIndex& index) {
  const QString kind = index.siblingAtColumn(Index(C::tcKind)).data(Qt::EditRole).toString();
  return ReadKind(kind.toStdString()) == std::optional<bool>(false);
}

// The item of a word list that means the same as the text, whichever synonym it is written in.
template <class Read>
int MatchingItem(const QComboBox& box, const QString& text, Read read) {
  const auto value = read(text.toStdString());
  if (!value) return box.findText(text);
  for (int i = 0; i < box.count(); ++i) {
    if (read(box.itemText(i).toStdString()) == value) return i;
  }
  return -1;
}

}  // namespace

QWidget* TSectionTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const {
  const std::optional<TTableColumn> column = TSectionTableModel::InputColumn(index.column());
  if (!column) return nullptr;
  QWidget* editor = nullptr;
  switch (*column) {
    case C::tcName:
      editor = new QLineEdit(parent);
      break;
    case C::tcFedFrom: {
      const auto* model = qobject_cast<const TSectionTableModel*>(index.model());
      editor = ListBox(parent, model ? FeederNames(*model, index.row()) : QStringList(), true);
      break;
    }
    case C::tcKind:
      editor = ListBox(parent, {QStringLiteral("~"), QStringLiteral("=")}, false);
      break;
    case C::tcConnection:
      editor = ListBox(
          parent, {QString(), QStringLiteral("1ф"), QStringLiteral("2ф+N"), QStringLiteral("3ф")},
          false);
      break;
    case C::tcMaterial:
      editor = ListBox(parent, {QStringLiteral("медь"), QStringLiteral("алюминий")}, false);
      break;
    case C::tcVoltage:
      editor = ListBox(parent, RowIsDc(index) ? kDcVoltages : kAcVoltages, true);
      BindRule(editor, DropDownRule);
      break;
    case C::tcSection:
      editor = ListBox(parent, CrossSections(), true);
      BindRule(editor, DropDownRule);
      break;
    case C::tcLimit:
      editor = new QLineEdit(parent);
      BindRule(editor, ComboNumberKeyFilter);
      break;
    case C::tcPower:
    case C::tcLength:
    case C::tcCosPhi:
      editor = new QLineEdit(parent);
      BindRule(editor, NumericEditRule);
      break;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(editor)) edit->setAcceptDrops(false);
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
  int item = -1;
  switch (*TSectionTableModel::InputColumn(index.column())) {
    case C::tcKind:
      item = MatchingItem(*box, text, ReadKind);
      break;
    case C::tcConnection:
      item = MatchingItem(*box, text, ReadConnection);
      break;
    case C::tcMaterial:
      item = MatchingItem(*box, text, ReadMaterial);
      break;
    default:
      item = box->findText(text);
      break;
  }
  box->setCurrentIndex(item);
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

}  // namespace vd
