#include "table/TableReader.h"

#include <optional>
#include <string>

#include "table/CsvReader.h"
#include "table/TableEncoding.h"
#include "table/TableFileError.h"
#include "table/TableMessages.h"
#include "table/WordKey.h"

namespace vd {

namespace {

std::string Quoted(std::string_view prefix, std::string_view name) {
  std::string text(prefix);
  ((text += ' ') += kQuoteOpen) += name;
  return text += kQuoteClose;
}

// The input column of each header field, or none for a column the table does not know.
std::vector<std::optional<TTableColumn>> MapHeader(const TCsvRecord& header) {
  std::vector<std::optional<TTableColumn>> columns;
  std::array<bool, kTableColumnCount> seen{};
  for (const std::string& field : header.Fields) {
    const std::optional<TTableColumn> column = FindColumn(field);
    if (column) {
      if (seen[Index(*column)]) {
        throw ETableFileError(header.Line, Quoted(kRepeatedColumn, Trimmed(field)));
      }
      seen[Index(*column)] = true;
    }
    columns.push_back(column);
  }
  for (int i = 0; i < kTableColumnCount; ++i) {
    const auto column = static_cast<TTableColumn>(i);
    if (!seen[i] && !IsOptionalColumn(column)) {
      throw ETableFileError(header.Line, Quoted(kMissingColumn, ColumnNames(column).Russian));
    }
  }
  return columns;
}

std::string CellText(TTableColumn column, const std::string& field, char separator) {
  if (!IsNumberColumn(column)) return std::string(Trimmed(field));
  std::string text = field;
  // With the comma taken by the separator a spreadsheet writes the decimal point instead.
  if (separator != ',') {
    for (char& c : text) {
      if (c == '.') c = ',';
    }
  }
  return text;
}

TSectionRow ReadRow(const TCsvRecord& record,
                    const std::vector<std::optional<TTableColumn>>& columns, char separator) {
  TSectionRow row;
  row.Line = record.Line;
  for (std::size_t i = 0; i < record.Fields.size(); ++i) {
    if (i >= columns.size()) {
      if (Trimmed(record.Fields[i]).empty()) continue;
      throw ETableFileError(record.Line, std::string(kExtraFields));
    }
    if (columns[i]) row.Text(*columns[i]) = CellText(*columns[i], record.Fields[i], separator);
  }
  return row;
}

}  // namespace

TSectionTable ReadSectionTable(std::string_view bytes) {
  if (bytes.size() > kMaxTableBytes) throw ETableFileError(0, std::string(kTooLarge));
  const std::string text = DecodeTableBytes(bytes);
  const TCsvDocument document = ReadCsv(text);
  if (document.Records.empty()) throw ETableFileError(0, std::string(kNoHeader));

  const auto columns = MapHeader(document.Records.front());
  TSectionTable table;
  table.Rows.reserve(document.Records.size() - 1);
  for (std::size_t i = 1; i < document.Records.size(); ++i) {
    table.Rows.push_back(ReadRow(document.Records[i], columns, document.Separator));
  }
  return table;
}

}  // namespace vd
