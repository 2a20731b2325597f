#include "table/editing/ShownColumns.h"

#include <vector>

#include "table/TableMessages.h"
#include "table/editing/ShownOrder.h"
#include "table/file/TableFileError.h"
#include "table/output/JsonText.h"

namespace vd {

namespace {

using C = TTableColumn;
using R = TResultColumn;
using E = TCellEditing;

TShownColumn InputColumn(C column, E editing, bool keyRule = false, bool right = false) {
  return {ColumnNames(column), column, std::nullopt, editing, keyRule, right, false};
}

TShownColumn ResultColumn(R column, bool right = true, bool marked = false) {
  return {ColumnNames(column), std::nullopt, column, E::ceNone, false, right, marked};
}

// The heating's verdict, coloured as the drop's is.
TShownColumn HeatingColumn() {
  TShownColumn column = ResultColumn(R::rcHeating, false);
  column.MarkedByHeating = true;
  return column;
}

// A power left empty shows the sum the row derived.
TShownColumn PowerColumn() {
  TShownColumn column = InputColumn(C::tcPower, E::ceText, true, true);
  column.ShowsDerived = true;
  return column;
}

const std::vector<TShownColumn>& Columns() {
  static const std::vector<TShownColumn> kColumns{
      InputColumn(C::tcName, E::ceText),
      InputColumn(C::tcFedFrom, E::ceFeeders),
      InputColumn(C::tcKind, E::ceWords),
      InputColumn(C::tcConnection, E::ceWords),
      PowerColumn(),
      InputColumn(C::tcVoltage, E::ceOffered, true, true),
      InputColumn(C::tcLength, E::ceText, true, true),
      InputColumn(C::tcSection, E::ceOffered, true, true),
      InputColumn(C::tcMaterial, E::ceWords),
      InputColumn(C::tcCosPhi, E::ceText, true, true),
      // The allowed drop offers no list in a cell: the limit box above the table does.
      InputColumn(C::tcLimit, E::ceText, true, true),
      InputColumn(C::tcDemandFactor, E::ceText, true, true),
      InputColumn(C::tcLaying, E::ceWords),
      InputColumn(C::tcAmbient, E::ceText, true, true),
      InputColumn(C::tcDerating, E::ceText, true, true),
      InputColumn(C::tcDevice, E::ceText, true, true),
      ResultColumn(R::rcInstalledPower),
      ResultColumn(R::rcDesignPower),
      ResultColumn(R::rcCurrent),
      ResultColumn(R::rcDropVolts),
      ResultColumn(R::rcDropPercent),
      ResultColumn(R::rcSumPercent),
      ResultColumn(R::rcVerdict, false, true),
      ResultColumn(R::rcPermissible),
      ResultColumn(R::rcDevice),
      HeatingColumn(),
      ResultColumn(R::rcSmallestSection),
      ResultColumn(R::rcDecidedBy, false),
  };
  return kColumns;
}

const char* EditingName(E editing) {
  switch (editing) {
    case E::ceNone:
      return "none";
    case E::ceText:
      return "text";
    case E::ceWords:
      return "words";
    case E::ceOffered:
      return "offered";
    case E::ceFeeders:
      return "feeders";
  }
  return "none";
}

void AppendField(std::string& out, std::string_view key, std::string_view text) {
  AppendJsonString(out, key);
  out += ':';
  AppendJsonString(out, text);
}

void AppendFlag(std::string& out, std::string_view key, bool flag) {
  AppendJsonString(out, key);
  out += flag ? ":true" : ":false";
}

}  // namespace

std::span<const TShownColumn> ShownColumns() noexcept { return Columns(); }

int ShownIndex(TTableColumn column) noexcept {
  const auto columns = ShownColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].Input == column) return static_cast<int>(i);
  }
  return -1;
}

int ShownIndex(TResultColumn column) noexcept {
  const auto columns = ShownColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].Result == column) return static_cast<int>(i);
  }
  return -1;
}

std::string DerivedCellText(const TSectionRow& row, const TRowResult& result,
                            const TShownColumn& column) {
  if (!column.ShowsDerived || !column.Input || !row.Text(*column.Input).empty()) return {};
  return result.DerivedPower ? result.DesignText : std::string();
}

std::string DerivedCellNote(const TSectionRow& row, const TRowResult& result,
                            const TShownColumn& column) {
  if (DerivedCellText(row, result, column).empty()) return {};
  const std::string& factor = row.Text(C::tcDemandFactor);
  return std::string(kDerivedPowerNote) + (factor.empty() ? "1" : factor) + " × " +
         result.InstalledText + " кВт";
}

std::string_view StatusName(TRowStatus status) noexcept {
  switch (status) {
    case TRowStatus::rsWithin:
      return "within";
    case TRowStatus::rsExceeds:
      return "exceeds";
    case TRowStatus::rsError:
      return "error";
  }
  return "error";
}

std::optional<TRowStatus> HeatingMark(const TRowResult& row) noexcept {
  if (row.Status == TRowStatus::rsError || !row.Heating.Checked()) return std::nullopt;
  return row.Heating.Exceeds() ? TRowStatus::rsExceeds : TRowStatus::rsWithin;
}

std::optional<TRowStatus> CellMark(const TShownColumn& column, const TRowResult& row) noexcept {
  if (column.MarkedByStatus) return row.Status;
  if (column.MarkedByHeating) return HeatingMark(row);
  return std::nullopt;
}

std::string ShownColumnsJson() {
  std::string out = "{\"columns\":[";
  bool first = true;
  for (const TShownColumn& column : ShownColumns()) {
    if (!first) out += ',';
    first = false;
    out += '{';
    AppendField(out, "name", column.Names.Russian);
    out += ',';
    AppendField(out, "english", column.Names.English);
    out += ",\"input\":" + std::to_string(column.Input ? Index(*column.Input) : -1) + ',';
    AppendField(out, "editing", EditingName(column.Editing));
    out += ',';
    AppendFlag(out, "keys", column.KeyRule);
    out += ',';
    AppendFlag(out, "right", column.AlignRight);
    out += ',';
    AppendFlag(out, "marked", column.MarkedByStatus);
    out += ',';
    AppendFlag(out, "heating", column.MarkedByHeating);
    out += ',';
    AppendFlag(out, "derived", column.ShowsDerived);
    out += '}';
  }
  out += "],\"statuses\":[";
  for (const TRowStatus status :
       {TRowStatus::rsWithin, TRowStatus::rsExceeds, TRowStatus::rsError}) {
    if (status != TRowStatus::rsWithin) out += ',';
    AppendJsonString(out, StatusName(status));
  }
  out += "],\"fieldLimit\":" + std::to_string(kMaxFieldCharacters);
  out += ",\"maxTableBytes\":" + std::to_string(kMaxTableBytes);
  out += ",\"indentStep\":" + std::to_string(kIndentStepCharacters);
  return out + '}';
}

}  // namespace vd
