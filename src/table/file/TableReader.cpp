#include "table/file/TableReader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>

#include "platform/text/WordKey.h"
#include "table/TableMessages.h"
#include "table/file/CsvReader.h"
#include "table/file/TableEncoding.h"
#include "table/file/TableFileError.h"

namespace vd {

namespace {

std::string Quoted(std::string_view prefix, std::string_view name) {
  std::string text(prefix);
  ((text += ' ') += kQuoteOpen) += name;
  return text += kQuoteClose;
}

// What a header field names: an input column, a result of an earlier run (computed again, so
// passed over), or a column of the user's own, kept by its place among those.
struct TResultField {};
using THeaderField = std::variant<TTableColumn, TResultField, std::size_t>;

class TableHeader {
 public:
  // Takes the names of the user's own columns out of the header's fields.
  TableHeader(TCsvRecord& header, std::vector<std::string>& otherColumns) : line_(header.Line) {
    std::array<bool, kTableColumnCount> seen{};
    for (std::string& field : header.Fields) {
      if (const std::optional<TTableColumn> column = FindColumn(field)) {
        if (seen[Index(*column)]) {
          throw ETableFileError(header.Line, Quoted(kRepeatedColumn, Trimmed(field)));
        }
        seen[Index(*column)] = true;
        fields_.emplace_back(*column);
      } else if (FindResultColumn(field)) {
        fields_.emplace_back(TResultField{});
      } else {
        fields_.emplace_back(otherColumns.size());
        otherColumns.push_back(std::move(field));
      }
    }
    for (int i = 0; i < kTableColumnCount; ++i) {
      const auto column = static_cast<TTableColumn>(i);
      if (!seen[i] && !IsOptionalColumn(column)) {
        throw ETableFileError(header.Line, Quoted(kMissingColumn, ColumnNames(column).Russian));
      }
    }
  }

  long Line() const noexcept { return line_; }
  std::size_t Size() const noexcept { return fields_.size(); }
  const THeaderField& Field(std::size_t i) const { return fields_[i]; }

 private:
  long line_;
  std::vector<THeaderField> fields_;
};

// UTF-8: every character has exactly one byte that is no continuation byte.
std::size_t Characters(std::string_view text) noexcept {
  std::size_t characters = 0;
  for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return characters;
}

// The blanks and tabs around a field are no part of it; a number takes either decimal mark,
// since the separator between fields tells which one the spreadsheet used for the other.
std::string CellText(TTableColumn column, std::string_view field, long line) {
  if (Characters(field) > kMaxFieldCharacters) {
    throw ETableFileError(line, Quoted(kFieldTooLong, ColumnNames(column).Russian));
  }
  std::string text(Trimmed(field));
  if (IsNumberColumn(column)) {
    for (char& c : text) {
      if (c == '.') c = ',';
    }
  }
  return text;
}

TSectionRow ReadRow(TCsvRecord& record, const TableHeader& header) {
  TSectionRow row;
  row.Line = record.Line;
  for (std::size_t i = 0; i < record.Fields.size(); ++i) {
    if (i >= header.Size()) {
      if (Trimmed(record.Fields[i]).empty()) continue;
      throw ETableFileError(record.Line, std::string(kExtraFields));
    }
    std::string& field = record.Fields[i];
    const THeaderField& kind = header.Field(i);
    if (const TTableColumn* column = std::get_if<TTableColumn>(&kind)) {
      row.Text(*column) = CellText(*column, field, record.Line);
    } else if (const std::size_t* other = std::get_if<std::size_t>(&kind)) {
      if (row.Other.size() <= *other) row.Other.resize(*other + 1);
      row.Other[*other] = std::move(field);
    }
  }
  return row;
}

// A column of the user's own with no name and nothing in it, as a spreadsheet leaves after the
// last one, carries nothing to keep.
void DropBlankColumns(TSectionTable& table) {
  std::vector<bool> blank;
  for (const std::string& name : table.OtherColumns) blank.push_back(Trimmed(name).empty());
  for (const TSectionRow& row : table.Rows) {
    for (std::size_t c = 0; c < row.Other.size(); ++c) {
      if (!Trimmed(row.Other[c]).empty()) blank[c] = false;
    }
  }
  if (std::find(blank.begin(), blank.end(), true) == blank.end()) return;
  const auto keep = [&blank](std::vector<std::string>& fields) {
    std::size_t kept = 0;
    for (std::size_t c = 0; c < fields.size(); ++c) {
      if (blank[c]) continue;
      if (kept != c) fields[kept] = std::move(fields[c]);
      ++kept;
    }
    fields.resize(kept);
  };
  keep(table.OtherColumns);
  for (TSectionRow& row : table.Rows) keep(row.Other);
}

}  // namespace

TSectionTable ReadSectionTable(std::string_view bytes) {
  if (bytes.size() > kMaxTableBytes) throw ETableFileError(0, std::string(kTooLarge));
  const std::string text = DecodeTableBytes(bytes);
  TSectionTable table;
  std::optional<TableHeader> header;
  // A fault of the header is told once the whole file is split, so that a quote left open
  // anywhere is told first, as it may be what spoilt the header.
  std::optional<ETableFileError> headerFault;
  ForEachCsvRecord(text, DetectCsvSeparator(text), [&](TCsvRecord& record) {
    if (headerFault) return;
    if (header) return table.Rows.push_back(ReadRow(record, *header));
    try {
      header.emplace(record, table.OtherColumns);
    } catch (const ETableFileError& fault) {
      headerFault = fault;
    }
  });
  if (headerFault) throw *headerFault;
  if (!header) throw ETableFileError(0, std::string(kNoHeader));
  DropBlankColumns(table);
  // Written back beside all the table's own columns, they must still make a line it can read.
  if (table.OtherColumns.size() > kMaxCsvFields - kTableColumnCount - kResultColumnCount) {
    throw ETableFileError(header->Line(), std::string(kTooManyFields));
  }
  return table;
}

}  // namespace vd
