#include "ui/SectionTableModel.h"

#include <QBrush>
#include <QColor>
#include <utility>

#include "table/TableColumns.h"
#include "table/TableMessages.h"
#include "table/TableTexts.h"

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

TSectionTableModel::TSectionTableModel(TTableSettings settings, QObject* parent)
    : QAbstractTableModel(parent), settings_(std::move(settings)) {
  Recompute();
}

TSectionTableModel::~TSectionTableModel() = default;

std::optional<TTableColumn> TSectionTableModel::InputColumn(int column) {
  if (column < 0 || column >= kTableColumnCount) return std::nullopt;
  return static_cast<TTableColumn>(column);
}

std::optional<TResultColumn> TSectionTableModel::ResultColumn(int column) {
  const int result = column - kTableColumnCount;
  if (result < 0 || result >= kShownResults) return std::nullopt;
  return static_cast<TResultColumn>(result);
}

int TSectionTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.Rows.size());
}

int TSectionTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant TSectionTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  if (const std::optional<TTableColumn> input = InputColumn(index.column())) {
    if (QVariant value = InputData(table_.Rows[row], *input, role); value.isValid()) return value;
  } else if (const std::optional<TResultColumn> result = ResultColumn(index.column())) {
    if (QVariant value = ResultData(index.row(), *result, role); value.isValid()) return value;
  }
  return RowMark(result_.Rows[row], index.column(), role);
}

QVariant TSectionTableModel::InputData(const TSectionRow& row, TTableColumn column,
                                       int role) const {
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return Q(row.Text(column));
    case Qt::TextAlignmentRole:
      if (IsNumberColumn(column)) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    default:
      return {};
  }
}

QVariant TSectionTableModel::ResultData(int row, TResultColumn column, int role) const {
  const TRowResult& result = result_.Rows[static_cast<std::size_t>(row)];
  switch (role) {
    case Qt::DisplayRole:
      return Q(ResultText(result_, *tree_, row, column));
    case Qt::TextAlignmentRole:
      if (column == TResultColumn::rcVerdict) return {};
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
      if (column != TResultColumn::rcVerdict) return {};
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
QVariant TSectionTableModel::RowMark(const TRowResult& row, int column, int role) const {
  switch (role) {
    case Qt::BackgroundRole:
      if (row.Status == TRowStatus::rsExceeds) return QBrush(kExceedsBackground);
      if (row.Status == TRowStatus::rsError) return QBrush(kErrorBackground);
      return {};
    case Qt::ToolTipRole:
      if (row.Status == TRowStatus::rsError) {
        return Q(std::string(ColumnNames(row.ErrorColumn).Russian) + ": " + row.Error);
      }
      if (row.Status == TRowStatus::rsExceeds) {
        return Q(std::string(kExceedsLimit) + " допустимую потерю " + row.LimitText + " %");
      }
      return {};
    default:
      (void)column;
      return {};
  }
}

QVariant TSectionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    return role == Qt::DisplayRole ? QVariant(section + 1)
                                   : QAbstractTableModel::headerData(section, orientation, role);
  }
  std::string_view name;
  if (const std::optional<TTableColumn> input = InputColumn(section)) {
    name = ColumnNames(*input).Russian;
  } else if (const std::optional<TResultColumn> result = ResultColumn(section)) {
    name = ColumnNames(*result).Russian;
  } else {
    return {};
  }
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
  std::string text = value.toString().toStdString();
  std::string& cell = table_.Rows[static_cast<std::size_t>(index.row())].Text(*column);
  if (text == cell) return false;
  cell = std::move(text);
  Recompute();
  SetModified(true);
  // A change of one row can change every row it feeds, and a name any row fed from it.
  emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, kColumns - 1));
  return true;
}

void TSectionTableModel::SetTable(TSectionTable table) {
  beginResetModel();
  table_ = std::move(table);
  Recompute();
  endResetModel();
  SetModified(false);
}

void TSectionTableModel::SetSettings(TTableSettings settings) {
  settings_ = std::move(settings);
  Recompute();
  // The marks of a row over its limit colour its input cells too.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
}

void TSectionTableModel::InsertSection(int at, TSectionRow row) {
  beginInsertRows({}, at, at);
  table_.Rows.insert(table_.Rows.begin() + at, std::move(row));
  Recompute();
  endInsertRows();
  SetModified(true);
  emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
}

void TSectionTableModel::RemoveSection(int row) {
  beginRemoveRows({}, row, row);
  table_.Rows.erase(table_.Rows.begin() + row);
  Recompute();
  endRemoveRows();
  SetModified(true);
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
}

void TSectionTableModel::SwapWithNext(int row) {
  beginMoveRows({}, row + 1, row + 1, {}, row);
  std::swap(table_.Rows[static_cast<std::size_t>(row)],
            table_.Rows[static_cast<std::size_t>(row + 1)]);
  Recompute();
  endMoveRows();
  SetModified(true);
  emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
}

void TSectionTableModel::MarkSaved() { SetModified(false); }

void TSectionTableModel::Recompute() {
  tree_ = std::make_unique<TTableTree>(table_);
  result_ = ComputeTable(table_, *tree_, settings_);
  emit Recomputed();
}

void TSectionTableModel::SetModified(bool modified) {
  if (modified_ == modified) return;
  modified_ = modified;
  emit ModifiedChanged(modified);
}

}  // namespace vd
