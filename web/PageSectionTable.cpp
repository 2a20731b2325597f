#include "PageSectionTable.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "PageKeys.h"

#include "platform/files/FileBytes.h"
#include "platform/number/DecimalSeparator.h"
#include "settings/SectionTableFile.h"
#include "table/TableMessages.h"
#include "table/compute/RowWords.h"
#include "table/compute/TableLimit.h"
#include "table/editing/ShownColumns.h"
#include "table/editing/StoredTableLimit.h"
#include "table/editing/TableEditing.h"
#include "table/editing/TableSession.h"
#include "table/output/JsonText.h"
#include "table/output/TableModelLine.h"
#include "table/output/TableTexts.h"
#include "texts/WindowTexts.h"

namespace vd {

namespace {

using C = TTableColumn;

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

bool FileExists(const char* name) {
  std::FILE* file = std::fopen(name, "rb");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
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

bool TPageSectionTable::Open(const std::string& precisionText) {
  if (document_) {
    if (document_->Settings().PrecisionText != precisionText) {
      document_->SetSettings(TTableSettings{document_->Settings().Limit, precisionText});
    }
    return true;
  }
  const TSectionTableSettings kept = LoadSectionTableSettings();
  document_ =
      std::make_unique<TSectionTableDocument>(TTableSettings{StoredTableLimit(), precisionText});
  fileName_ = kept.LastFile.value_or("");
  if (!FileExists(kPageTableFile)) return true;
  TOpenedTable opened = OpenTableFile(kPageTableFile, kPageTableFile);
  if (!opened.Table) return false;
  document_->SetTable(std::move(*opened.Table));
  return true;
}

bool TPageSectionTable::Reopen(const std::string& precisionText, bool modified) {
  document_.reset();
  read_.reset();
  const bool read = Open(precisionText);
  keptModified_ = read && modified;
  return read;
}

void TPageSectionTable::AppendRowJson(std::string& out, int r) const {
  const TSectionTableDocument& document = *document_;
  const TTableResult& result = document.Result();
  const TRowResult& row = result.Rows[static_cast<std::size_t>(r)];
  out += "{\"s\":" + std::to_string(static_cast<int>(row.Status));
  out += ",\"d\":" + std::to_string(row.Depth);
  out += ",\"e\":" +
         std::to_string(row.Status == TRowStatus::rsError ? ShownIndex(row.ErrorColumn) : -1);
  out += ",\"m\":";
  AppendJsonString(out, RowMarkText(row));
  out += ",\"c\":[";
  bool first = true;
  for (const TShownColumn& column : ShownColumns()) {
    if (!first) out += ',';
    first = false;
    AppendJsonString(out, column.Input ? document.Row(r).Text(*column.Input)
                                       : ResultText(result, document.Tree(), r, *column.Result));
  }
  out += "]}";
}

std::string TPageSectionTable::ViewJson() const {
  std::string out = "{\"summary\":";
  AppendJsonString(out, SummaryText(document_->Result()));
  out += ",\"rows\":[";
  for (int r = 0; r < document_->RowCount(); ++r) {
    if (r > 0) out += ',';
    AppendRowJson(out, r);
  }
  return out + "]}";
}

std::string TPageSectionTable::ChangedViewJson() const {
  if (document_->EveryRowChanged()) return ViewJson();
  std::string out = "{\"summary\":";
  AppendJsonString(out, SummaryText(document_->Result()));
  out += ",\"count\":" + std::to_string(document_->RowCount()) + ",\"changed\":[";
  bool first = true;
  for (const int r : document_->ChangedRows()) {
    if (!first) out += ',';
    first = false;
    out += '[' + std::to_string(r) + ',';
    AppendRowJson(out, r);
    out += ']';
  }
  return out + "]}";
}

std::string TPageSectionTable::CommitJson(int changed, std::string_view refusal) const {
  std::string out = "{\"changed\":" + std::to_string(changed);
  if (!refusal.empty()) {
    out += ",\"refusal\":";
    AppendJsonString(out, refusal);
  }
  out += ",\"modified\":";
  out += Modified() ? "true" : "false";
  out += ",\"name\":";
  AppendJsonString(out, fileName_);
  out += ",\"view\":";
  out += changed == 1 ? ChangedViewJson() : "null";
  return out + '}';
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
  return out + '}';
}

TTableColumn TPageSectionTable::InputOfShown(int column) {
  if (column < 0 || column >= ShownColumnCount()) throw std::out_of_range("no such column");
  const std::optional<TTableColumn> input = ShownColumns()[static_cast<std::size_t>(column)].Input;
  if (!input) throw std::invalid_argument("a result column has no editor");
  return *input;
}

std::string TPageSectionTable::EditorJson(int row, int column) const {
  const C input = InputOfShown(column);
  const TShownColumn& shown = ShownColumns()[static_cast<std::size_t>(column)];
  const TSectionRow& cells = document_->Row(row);
  std::string out = "{";
  AppendJsonField(out, "type", EditorType(shown));
  out += ",\"items\":";
  if (input == C::tcFedFrom) {
    AppendJsonList(out, FeederItems(document_->Table(), row));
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
  AppendJsonField(out, "file", fileName_.empty() ? "" : texts::kSectionTableReportFile + fileName_);
  AppendJsonField(out, "settings", TableSettingsLine(document_->Settings()));
  AppendJsonField(out, "summary", SummaryText(document_->Result()));
  AppendJsonField(out, "model", TableModelLine());
  return out + "}";
}

std::string TPageSectionTable::MainInputsJson(int row) const {
  const TMainInputs inputs = MainInputsOfRow(document_->Row(row), DecimalSeparator());
  std::string out = "{\"ac\":";
  out += inputs.Ac ? "true" : "false";
  out += ",\"texts\":";
  AppendJsonList(out, inputs.Texts);
  out += ",\"material\":" + std::to_string(inputs.Material);
  out += ",\"connection\":" + std::to_string(static_cast<int>(inputs.Connection));
  return out + "}";
}

std::optional<std::string> TPageSectionTable::SetLimit(std::string_view text) {
  if (text == document_->Settings().Limit.Text(document_->Settings().Format)) return std::nullopt;
  const std::optional<TDropLimit> limit = ReadTableLimit(text);
  if (!limit) return std::string(kBadLimit);
  document_->SetSettings(TTableSettings{*limit, document_->Settings().PrecisionText});
  return std::nullopt;
}

std::string TPageSectionTable::LimitText() const {
  return document_->Settings().Limit.Text(document_->Settings().Format);
}

std::string TPageSectionTable::Read(std::string_view bytes, const std::string& name) {
  read_.reset();
  TOpenedTable opened = OpenTableBytes(bytes, name);
  read_ = std::move(opened.Table);
  readName_ = name;
  return opened.Message;
}

void TPageSectionTable::TakeRead() {
  if (!read_) return;
  document_->SetTable(std::move(*read_));
  read_.reset();
  fileName_ = readName_;
  keptModified_ = false;
}

void TPageSectionTable::New() {
  read_.reset();
  document_->SetTable(TSectionTable{});
  fileName_.clear();
  keptModified_ = false;
}

void TPageSectionTable::Saved(const std::string& name) {
  document_->MarkSaved();
  keptModified_ = false;
  fileName_ = name;
}

void TPageSectionTable::WriteSettings() const {
  SaveSectionTableSettings(
      {LimitText(), fileName_.empty() ? std::nullopt : std::optional(fileName_)});
}

}  // namespace vd
