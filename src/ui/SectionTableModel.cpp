#include "ui/SectionTableModel.h"

#include <QBrush>
#include <QColor>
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
  if (QVariant value = CellData(index.row(), *shown, role); value.isValid()) return value;
  return RowMark(Result().Rows[static_cast<std::size_t>(index.row())], role);
}

QVariant TSectionTableModel::CellData(int row, const TShownColumn& column, int role) const {
  const TRowResult& result = Result().Rows[static_cast<std::size_t>(row)];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      if (column.Input) return Q(document_.Row(row).Text(*column.Input));
      if (role == Qt::EditRole) return {};
      return Q(ResultText(Result(), Tree(), row, *column.Result));
    case Qt::TextAlignmentRole:
      if (column.AlignRight) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    case Qt::ForegroundRole:
      if (!column.MarkedByStatus) return {};
      switch (result.Status) {
        case TRowStatus::rsWithin:
          return QBrush(kWithinText);
        case TRowStatus::rsExceeds:
          return QBrush(kExceedsText);
        case TRowStatus::rsError:
          return QBrush(kErrorText);
      }
      return {};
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
  if (!document_.SetText(index.row(), *column, value.toString().toStdString())) return false;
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

void TSectionTableModel::InsertSection(int at, TSectionRow row) {
  const bool wasModified = Modified();
  beginInsertRows({}, at, at);
  document_.Insert(at, std::move(row));
  emit Recomputed();
  endInsertRows();
  SignalModified(wasModified);
  AllRowsChanged();
}

void TSectionTableModel::RemoveSection(int row) {
  const bool wasModified = Modified();
  beginRemoveRows({}, row, row);
  document_.Remove(row);
  emit Recomputed();
  endRemoveRows();
  SignalModified(wasModified);
  AllRowsChanged();
}

void TSectionTableModel::SwapWithNext(int row) {
  const bool wasModified = Modified();
  beginMoveRows({}, row + 1, row + 1, {}, row);
  document_.SwapWithNext(row);
  emit Recomputed();
  endMoveRows();
  SignalModified(wasModified);
  AllRowsChanged();
}

bool TSectionTableModel::SetTexts(std::vector<TCellText> cells, std::vector<TSectionRow> appended) {
  if (!appended.empty()) {
    return ResetBy([&] { return document_.SetTexts(std::move(cells), std::move(appended)); });
  }
  const bool wasModified = Modified();
  if (!document_.SetTexts(std::move(cells))) return false;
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
