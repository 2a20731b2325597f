#include "ui/SectionTableModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>
#include <utility>

#include "table/TableColumns.h"
#include "table/editing/TableEditing.h"
#include "table/output/TableTexts.h"

namespace vd {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A row over its limit and a failing row are marked by a colour and by the words of the
// verdict column, so that the colour is never the only sign.
const QColor kExceedsBackground(255, 214, 214);
const QColor kErrorBackground(255, 243, 196);
const QColor kExceedsText(160, 0, 0);
const QColor kWithinText(0, 110, 0);
const QColor kErrorText(130, 80, 0);

// A column's name in lines, broken at its blanks but never inside its unit "(мм. кв.)", so that
// narrow columns show their whole names.
QString HeaderLines(std::string_view name) {
  QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  int depth = 0;
  for (QChar& c : text) {
    if (c == u'(') ++depth;
    if (c == u')') --depth;
    if (c == u' ' && depth == 0) c = u'\n';
  }
  return text;
}

QFont DerivedFont() {
  QFont font;
  font.setItalic(true);
  return font;
}

}  // namespace

TSectionTableModel::TSectionTableModel(TTableSession& session, QObject* parent)
    : QAbstractTableModel(parent), session_(session), document_(session.Document()) {}

TSectionTableModel::~TSectionTableModel() = default;

const TShownColumn* TSectionTableModel::ShownColumn(int column) {
  if (column < 0 || column >= ShownColumnCount()) return nullptr;
  return &ShownColumns()[static_cast<std::size_t>(column)];
}

std::optional<TTableColumn> TSectionTableModel::InputColumn(int column) {
  const TShownColumn* shown = ShownColumn(column);
  return shown ? shown->Input : std::nullopt;
}

std::optional<TResultColumn> TSectionTableModel::ResultColumn(int column) {
  const TShownColumn* shown = ShownColumn(column);
  return shown ? shown->Result : std::nullopt;
}

int TSectionTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : document_.RowCount();
}

int TSectionTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ShownColumnCount();
}

QVariant TSectionTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const TShownColumn* shown = ShownColumn(index.column());
  if (shown == nullptr) return {};
  const int row = DocumentRow(index.row());
  if (QVariant value = CellData(row, *shown, role); value.isValid()) return value;
  return RowMark(Result().Rows[static_cast<std::size_t>(row)], role);
}

QVariant TSectionTableModel::CellData(int row, const TShownColumn& column, int role) const {
  const TRowResult& result = Result().Rows[static_cast<std::size_t>(row)];
  switch (role) {
    case Qt::DisplayRole:
      if (const std::string derived = DerivedCellText(document_.Row(row), result, column);
          !derived.empty()) {
        return Q(derived);
      }
      [[fallthrough]];
    case Qt::EditRole:
      if (column.Input) return Q(document_.Row(row).Text(*column.Input));
      if (role == Qt::EditRole) return {};
      return Q(ResultText(Result(), Tree(), row, *column.Result));
    // A derived value is set apart from a typed one and tells what it is made of.
    case Qt::FontRole:
      if (DerivedCellText(document_.Row(row), result, column).empty()) return {};
      return DerivedFont();
    case Qt::ToolTipRole:
      if (const std::string note = DerivedCellNote(document_.Row(row), result, column);
          !note.empty()) {
        return Q(note);
      }
      return {};
    case Qt::TextAlignmentRole:
      if (column.AlignRight) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    case Qt::ForegroundRole: {
      const std::optional<TRowStatus> mark = CellMark(column, result);
      if (!mark) return {};
      switch (*mark) {
        case TRowStatus::rsWithin:
          return QBrush(kWithinText);
        case TRowStatus::rsExceeds:
          return QBrush(kExceedsText);
        case TRowStatus::rsError:
          return QBrush(kErrorText);
      }
      return {};
    }
    default:
      return {};
  }
}

// The colour of a row that exceeds or fails, and its reason as every cell's tooltip.
QVariant TSectionTableModel::RowMark(const TRowResult& row, int role) const {
  switch (role) {
    case Qt::BackgroundRole:
      if (row.Status == TRowStatus::rsExceeds) return QBrush(kExceedsBackground);
      if (row.Status == TRowStatus::rsError) return QBrush(kErrorBackground);
      return {};
    case Qt::ToolTipRole:
      if (const std::string mark = RowMarkText(row); !mark.empty()) return Q(mark);
      return {};
    default:
      return {};
  }
}

QVariant TSectionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    return role == Qt::DisplayRole ? QVariant(section + 1)
                                   : QAbstractTableModel::headerData(section, orientation, role);
  }
  const TShownColumn* shown = ShownColumn(section);
  if (shown == nullptr) return {};
  const std::string_view name = shown->Names.Russian;
  switch (role) {
    case Qt::DisplayRole:
      return HeaderLines(name);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
      return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    default:
      return QAbstractTableModel::headerData(section, orientation, role);
  }
}

Qt::ItemFlags TSectionTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  return InputColumn(index.column()) ? shown | Qt::ItemIsEditable : shown;
}

bool TSectionTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  const std::optional<TTableColumn> column = InputColumn(index.column());
  if (role != Qt::EditRole || !column || !index.isValid() || index.row() >= rowCount()) {
    return false;
  }
  const bool wasModified = Modified();
  const int row = DocumentRow(index.row());
  const auto change = [&] {
    return document_.SetText(row, *column, value.toString().toStdString());
  };
  const bool moves = *column == TTableColumn::tcName || *column == TTableColumn::tcFedFrom;
  if (!(moves ? ReorderBy(change) : change())) return false;
  emit Recomputed();
  SignalModified(wasModified);
  // A change of one row can change every row it feeds, and a name any row fed from it.
  AllRowsChanged();
  return true;
}

void TSectionTableModel::SetTable(TSectionTable table) {
  const bool wasModified = Modified();
  beginResetModel();
  document_.SetTable(std::move(table));
  emit Recomputed();
  endResetModel();
  SignalModified(wasModified);
}

std::string TSectionTableModel::OpenFile(const std::string& path) {
  TOpenedTable opened = OpenTableFile(path, path);
  if (!opened.Table) return opened.Message;
  Replace([&] { session_.Take(std::move(*opened.Table), path); });
  return {};
}

void TSectionTableModel::TakeKept(TSectionTable table, std::string fileName) {
  Replace([&] { session_.TakeKept(std::move(table), std::move(fileName), true); });
}

void TSectionTableModel::New() {
  Replace([&] { session_.New(); });
}

void TSectionTableModel::SavedAs(std::string fileName) {
  const bool wasModified = Modified();
  session_.SavedAs(std::move(fileName));
  SignalModified(wasModified);
}

TTableSession::TLimitChange TSectionTableModel::SetLimit(std::string_view text) {
  const TTableSession::TLimitChange change = session_.SetLimit(text);
  if (change == TTableSession::TLimitChange::lcTaken) SettingsChanged();
  return change;
}

void TSectionTableModel::SetPrecision(std::string precisionText) {
  if (precisionText == document_.Settings().PrecisionText) return;
  session_.SetPrecision(std::move(precisionText));
  SettingsChanged();
}

bool TSectionTableModel::SetDefaultLaying(std::optional<TLaying> laying) {
  if (!session_.SetDefaultLaying(laying)) return false;
  SettingsChanged();
  return true;
}

TTableSession::TLimitChange TSectionTableModel::SetDefaultAmbient(std::string_view text) {
  const TTableSession::TLimitChange change = session_.SetDefaultAmbient(text);
  if (change == TTableSession::TLimitChange::lcTaken) SettingsChanged();
  return change;
}

int TSectionTableModel::AddRow(int current, bool fedFromCurrent, const TMainInputs& inputs,
                               char32_t separator) {
  TAddedRow added = session_.RowToAdd(current, fedFromCurrent, inputs, separator);
  InsertSection(added.At, std::move(added.Row));
  return added.At;
}

void TSectionTableModel::SettingsChanged() {
  emit Recomputed();
  // The marks of a row over its limit colour its input cells too.
  AllRowsChanged();
}

// A row put in or taken out, or two swapped, moves the rows below it in the tree: the view is
// shown afresh, and the window sets its current cell.
void TSectionTableModel::InsertSection(int at, TSectionRow row) {
  ResetBy([&] {
    document_.Insert(at, std::move(row));
    return true;
  });
}

void TSectionTableModel::RemoveSection(int row) {
  ResetBy([&] {
    document_.Remove(row);
    return true;
  });
}

void TSectionTableModel::SwapRows(int row, int other) {
  ResetBy([&] {
    document_.SwapRows(row, other);
    return true;
  });
}

bool TSectionTableModel::SetTexts(std::vector<TCellText> cells, std::vector<TSectionRow> appended) {
  if (!appended.empty()) {
    return ResetBy([&] { return document_.SetTexts(std::move(cells), std::move(appended)); });
  }
  const bool wasModified = Modified();
  const bool moves = std::any_of(cells.begin(), cells.end(), [](const TCellText& cell) {
    return cell.Column == TTableColumn::tcName || cell.Column == TTableColumn::tcFedFrom;
  });
  const auto change = [&] { return document_.SetTexts(std::move(cells)); };
  if (!(moves ? ReorderBy(change) : change())) return false;
  emit Recomputed();
  SignalModified(wasModified);
  AllRowsChanged();
  return true;
}

bool TSectionTableModel::Undo() {
  return ResetBy([&] { return document_.Undo(); });
}

bool TSectionTableModel::Redo() {
  return ResetBy([&] { return document_.Redo(); });
}

// A step of the history may put rows in or take them out: the view is told so before it is
// known, and keeps no index into the old rows.
template <class Change>
bool TSectionTableModel::ResetBy(Change change) {
  const bool wasModified = Modified();
  beginResetModel();
  bool changed = false;
  try {
    changed = change();
  } catch (...) {
    endResetModel();
    throw;
  }
  if (changed) emit Recomputed();
  endResetModel();
  SignalModified(wasModified);
  return changed;
}

template <class Change>
void TSectionTableModel::Replace(Change change) {
  ResetBy([&] {
    change();
    return true;
  });
}

// Qt's way for rows that change places: the persistent indexes (the current cell, the selection,
// an open editor) are told where their rows went.
template <class Change>
bool TSectionTableModel::ReorderBy(Change change) {
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  std::vector<int> rows;
  rows.reserve(static_cast<std::size_t>(before.size()));
  for (const QModelIndex& index : before) rows.push_back(DocumentRow(index.row()));
  bool changed = false;
  try {
    changed = change();
  } catch (...) {
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    throw;
  }
  if (changed && !document_.MovedPlaces().Empty()) {
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
      after.append(index(PlaceOf(rows[static_cast<std::size_t>(i)]), before[i].column()));
    }
    changePersistentIndexList(before, after);
  }
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  return changed;
}

void TSectionTableModel::MarkSaved() {
  const bool wasModified = Modified();
  document_.MarkSaved();
  SignalModified(wasModified);
}

void TSectionTableModel::MarkModified() {
  const bool wasModified = Modified();
  document_.MarkModified();
  SignalModified(wasModified);
}

void TSectionTableModel::SignalModified(bool wasModified) {
  if (Modified() != wasModified) emit ModifiedChanged(Modified());
}

void TSectionTableModel::AllRowsChanged() {
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ShownColumnCount() - 1));
}

}  // namespace vd
