#include "PageSectionTable.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "PageKeys.h"

#include "platform/number/DecimalSeparator.h"
#include "settings/SectionTableFile.h"
#include "table/TableMessages.h"
#include "table/compute/RowWords.h"
#include "table/editing/RowInMainWindow.h"
#include "table/editing/ShownColumns.h"
#include "table/editing/ShownOrder.h"
#include "table/editing/TableEditing.h"
#include "table/editing/TableHeatingDefaults.h"
#include "table/editing/TableSession.h"
#include "table/output/JsonText.h"
#include "table/output/TableModelLine.h"
#include "table/output/TableTexts.h"
#include "texts/WindowTexts.h"

namespace vd {

namespace {

using C = TTableColumn;

// The kept rows' name in a message of theirs: the page's own file, as the desktop names its.
constexpr std::string_view kKeptRowsName = "sections.csv";

template <class Texts>
void AppendJsonList(std::string& out, const Texts& texts) {
  out += '[';
  bool first = true;
  for (const auto& text : texts) {
    if (!first) out += ',';
    first = false;
    AppendJsonString(out, text);
  }
  out += ']';
}

void AppendJsonField(std::string& out, std::string_view key, std::string_view text) {
  if (out.back() != '{') out += ',';
  AppendJsonString(out, key);
  out += ':';
  AppendJsonString(out, text);
}

const char* EditorType(const TShownColumn& column) {
  switch (column.Editing) {
    case TCellEditing::ceFeeders:
    case TCellEditing::ceOffered:
      return "list";
    case TCellEditing::ceWords:
      return "words";
    case TCellEditing::ceText:
    case TCellEditing::ceNone:
      break;
  }
  return column.KeyRule ? "number" : "text";
}

}  // namespace

bool TPageSectionTable::TakeKept(const std::string& precisionText,
                                 std::optional<std::string_view> rows, std::string_view settings,
                                 bool modified) {
  writing_.reset();
  read_.reset();
  session_.reset();
  const TSectionTableSettings kept = ReadSectionTableSettings(settings);
  session_.emplace(kept, precisionText);
  TOpenedTable opened =
      rows ? OpenTableBytes(*rows, kKeptRowsName) : TOpenedTable{TSectionTable{}, {}};
  const bool read = opened.Table.has_value();
  session_->TakeKept(std::move(opened.Table).value_or(TSectionTable{}), kept.LastFile.value_or(""),
                     read && modified);
  return read;
}

void TPageSectionTable::FollowPrecision(const std::string& precisionText) {
  session_->SetPrecision(precisionText);
  RestartOpening();
}

void TPageSectionTable::RestartOpening() {
  // The results' texts are written with the settings: their bytes are written again from the first
  // row.
  writing_.reset();
  if (opening_) opening_->Restart(Document().Settings());
}

void TPageSectionTable::AppendRowJson(std::string& out, int r) const {
  const TSectionTableDocument& document = Document();
  const TTableResult& result = document.Result();
  const TRowResult& row = result.Rows[static_cast<std::size_t>(r)];
  out += "{\"s\":" + std::to_string(static_cast<int>(row.Status));
  out += ",\"d\":" + std::to_string(IndentLevel(row.Depth));
  out += ",\"e\":" +
         std::to_string(row.Status == TRowStatus::rsError ? ShownIndex(row.ErrorColumn) : -1);
  const std::optional<TRowStatus> heating = HeatingMark(row);
  out += ",\"h\":" + std::to_string(heating ? static_cast<int>(*heating) : -1);
  out += ",\"m\":";
  AppendJsonString(out, RowMarkText(row));
  out += ",\"c\":[";
  bool first = true;
  std::string derived;
  std::string note;
  for (const TShownColumn& column : ShownColumns()) {
    if (!first) out += ',';
    first = false;
    AppendJsonString(out, column.Input ? document.Row(r).Text(*column.Input)
                                       : ResultText(result, document.Tree(), r, *column.Result));
    if (column.ShowsDerived) {
      derived = DerivedCellText(document.Row(r), row, column);
      note = DerivedCellNote(document.Row(r), row, column);
    }
  }
  // What an empty cell of the derived column shows, and what that is made of.
  out += "],\"p\":";
  AppendJsonString(out, derived);
  out += ",\"n\":";
  AppendJsonString(out, note);
  out += '}';
}

std::string TPageSectionTable::ViewJson() const { return ViewRowsJson(0, Document().RowCount()); }

std::string TPageSectionTable::ViewRowsJson(int first, int count) const {
  const std::span<const int> rows = Document().Shown().Rows();
  const auto size = static_cast<int>(rows.size());
  const int from = std::clamp(first, 0, size);
  const int to = std::clamp(from + std::max(count, 0), from, size);
  std::string out = "{\"summary\":";
  AppendJsonString(out, SummaryText(Document().Result()));
  out += ",\"rows\":[";
  for (int place = from; place < to; ++place) {
    if (place > from) out += ',';
    AppendRowJson(out, rows[static_cast<std::size_t>(place)]);
  }
  return out + "]}";
}

std::string TPageSectionTable::ChangedViewJson() const {
  if (Document().EveryRowChanged()) return ViewJson();
  std::string out = "{\"summary\":";
  AppendJsonString(out, SummaryText(Document().Result()));
  out += ",\"count\":" + std::to_string(Document().RowCount()) + ",\"changed\":[";
  const TShownOrder& shown = Document().Shown();
  std::vector<int> places;
  for (const int r : Document().ChangedRows()) places.push_back(shown.PlaceOf(r));
  const TPlaceRange moved = Document().MovedPlaces();
  for (int place = moved.First; place <= moved.Last; ++place) places.push_back(place);
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  bool first = true;
  for (const int place : places) {
    if (!first) out += ',';
    first = false;
    out += '[' + std::to_string(place) + ',';
    AppendRowJson(out, shown.RowAt(place));
    out += ']';
  }
  return out + "]}";
}

std::string TPageSectionTable::CommitJson(int changed, std::string_view refusal, int place) const {
  std::string out = "{\"changed\":" + std::to_string(changed);
  if (!refusal.empty()) {
    out += ",\"refusal\":";
    AppendJsonString(out, refusal);
  }
  if (place >= 0) out += ",\"place\":" + std::to_string(place);
  out += ",\"modified\":";
  out += session_->Modified() ? "true" : "false";
  out += ",\"name\":";
  AppendJsonString(out, session_->FileName());
  out += ",\"view\":";
  out += changed == 1 ? ChangedViewJson() : "null";
  return out + '}';
}

std::string TPageSectionTable::AddRowJson(int current, bool fedFromCurrent,
                                          const TMainInputs& inputs) {
  const int feeder = current < 0 ? -1 : Document().Shown().RowAt(current);
  const int at = session_->AddRow(feeder, fedFromCurrent, inputs, DecimalSeparator());
  std::string out = CommitJson(1);
  out.pop_back();
  return out + ",\"at\":" + std::to_string(Document().Shown().PlaceOf(at)) + '}';
}

std::string TPageSectionTable::ColumnsJson() {
  std::string out = ShownColumnsJson();
  out.pop_back();
  out += ",\"keyKinds\":[";
  bool first = true;
  for (const TShownColumn& column : ShownColumns()) {
    if (!first) out += ',';
    first = false;
    const bool keys = column.Input && column.KeyRule;
    out += std::to_string(keys ? static_cast<int>(TableCellInput(*column.Input)) : -1);
  }
  out += "],\"nameColumn\":" + std::to_string(ShownIndex(C::tcName));
  out += ",\"limitKeyKind\":" + std::to_string(static_cast<int>(TableCellInput(C::tcLimit)));
  out += ",\"ambientKeyKind\":" + std::to_string(static_cast<int>(TableCellInput(C::tcAmbient)));
  out += ",\"layingItems\":";
  AppendJsonList(out, DefaultLayingItems());
  return out + '}';
}

TTableColumn TPageSectionTable::InputOfShown(int column) {
  if (column < 0 || column >= ShownColumnCount()) throw std::out_of_range("no such column");
  const std::optional<TTableColumn> input = ShownColumns()[static_cast<std::size_t>(column)].Input;
  if (!input) throw std::invalid_argument("a result column has no editor");
  return *input;
}

std::string TPageSectionTable::EditorJson(int place, int column) const {
  const C input = InputOfShown(column);
  const TShownColumn& shown = ShownColumns()[static_cast<std::size_t>(column)];
  const int row = Document().Shown().RowAt(place);
  const TSectionRow& cells = Document().Row(row);
  std::string out = "{";
  AppendJsonField(out, "type", EditorType(shown));
  out += ",\"items\":";
  if (input == C::tcFedFrom) {
    AppendJsonList(out, FeederItems(Document().Table(), row));
  } else {
    const bool dc = ReadKind(cells.Text(C::tcKind)) == std::optional<bool>(false);
    AppendJsonList(out, ColumnItems(input, dc));
  }
  out += ",\"item\":" +
         std::to_string(IsWordColumn(input) ? MatchingItem(input, cells.Text(input)) : -1);
  out += ",\"keys\":";
  out += shown.KeyRule ? "true" : "false";
  return out + "}";
}

std::string TPageSectionTable::ReportJson() const {
  std::string out = "{";
  AppendJsonField(out, "title", texts::kSectionTableTitle);
  const std::string& name = session_->FileName();
  AppendJsonField(out, "file", name.empty() ? "" : texts::kSectionTableReportFile + name);
  AppendJsonField(out, "settings", TableSettingsLine(Document().Settings()));
  AppendJsonField(out, "summary", SummaryText(Document().Result()));
  AppendJsonField(out, "notes", TableNotesText(Document().Result()));
  AppendJsonField(out, "model", TableModelLine());
  return out + "}";
}

std::string TPageSectionTable::MainInputsJson(int place) const {
  const int row = Document().Shown().RowAt(place);
  const TMainInputs inputs =
      MainInputsOfRow(RowAsComputed(Document().Row(row),
                                    Document().Result().Rows.at(static_cast<std::size_t>(row))),
                      DecimalSeparator());
  std::string out = "{\"ac\":";
  out += inputs.Ac ? "true" : "false";
  out += ",\"texts\":";
  AppendJsonList(out, inputs.Texts);
  out += ",\"material\":" + std::to_string(inputs.Material);
  out += ",\"connection\":" + std::to_string(static_cast<int>(inputs.Connection));
  return out + "}";
}

std::optional<std::string> TPageSectionTable::SetLimit(std::string_view text) {
  if (session_->SetLimit(text) == TTableSession::TLimitChange::lcRefused) {
    return std::string(kBadLimit);
  }
  RestartOpening();
  return std::nullopt;
}

std::optional<std::string> TPageSectionTable::SetDefaultAmbient(std::string_view text) {
  if (session_->SetDefaultAmbient(text) == TTableSession::TLimitChange::lcRefused) {
    return std::string(kBadAmbient);
  }
  return std::nullopt;
}

std::string TPageSectionTable::Read(std::string_view bytes, const std::string& name) {
  writing_.reset();
  opening_.reset();
  read_.reset();
  TOpenedTable opened = OpenTableBytes(bytes, name);
  read_ = std::move(opened.Table);
  readName_ = name;
  return opened.Message;
}

bool TPageSectionTable::TakeRead(std::size_t rows) {
  if (!opening_) {
    if (!read_) return true;
    // A failure leaves nothing to resume: the table stays as it was.
    TSectionTable table = std::move(*read_);
    read_.reset();
    // The tree alone in the first step: it takes as long as a slice of rows.
    opening_ = std::make_unique<TTableOpening>(std::move(table), Document().Settings());
    return false;
  }
  try {
    if (!opening_->Advance(rows)) return false;
    session_->Take(*opening_, readName_);
  } catch (...) {
    opening_.reset();
    throw;
  }
  opening_.reset();
  return true;
}

std::string TPageSectionTable::SettingsBytes() const {
  return SectionTableSettingsBytes(session_->SettingsToKeep());
}

bool TPageSectionTable::WriteRows(std::size_t rows) {
  const TSectionTableDocument& document = Document();
  if (!writing_) writing_.emplace(document.Table());
  return writing_->Write(document.Table(), document.Result(), document.Tree(), rows);
}

std::string TPageSectionTable::TakeWrittenRows() {
  std::string bytes = writing_ ? writing_->Take() : std::string();
  writing_.reset();
  return bytes;
}

}  // namespace vd
