#include "table/TableFormats.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "table/CsvWriter.h"
#include "table/JsonText.h"
#include "table/TableTexts.h"

namespace vd {

namespace {

int RowCount(const TTableResult& result) { return static_cast<int>(result.Rows.size()); }

// Characters, not bytes: a terminal gives each Cyrillic letter one cell.
std::size_t Width(std::string_view text) noexcept {
  std::size_t width = 0;
  for (const char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return width;
}

void Pad(std::string& line, std::string_view text, std::size_t width, bool right) {
  const std::string blanks(width - std::min(width, Width(text)), ' ');
  if (right) line += blanks;
  line += text;
  if (!right) line += blanks;
}


// Seventeen significant digits give back the stored double; the point is the C library's in
// the process's locale, so it is put right whatever that is.
void AppendJsonNumber(std::string& out, std::optional<double> value) {
  if (!value) {
    out += "null";
    return;
  }
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.17g", *value);
  for (char* c = digits; *c != '\0'; ++c) {
    if (*c == ',') *c = '.';
  }
  out += digits;
}

void AppendJsonKey(std::string& out, std::string_view key) {
  AppendJsonString(out, key);
  out += ':';
}

}  // namespace

std::string_view WrittenText(TTableColumn column, std::string_view text) noexcept {
  // A spreadsheet takes a cell that starts with "=" for a formula, and "=" alone for a broken one.
  if (column == TTableColumn::tcKind && text == "=") return "постоянный";
  return text;
}

std::string TableCsv(const TSectionTable& table, const TTableResult& result,
                     const TTableTree& tree) {
  TCsvWriter csv;
  for (int c = 0; c < kTableColumnCount; ++c) {
    csv.Field(ColumnNames(static_cast<TTableColumn>(c)).Russian);
  }
  for (int c = 0; c < kResultColumnCount; ++c) {
    csv.Field(ColumnNames(static_cast<TResultColumn>(c)).Russian);
  }
  csv.EndLine();
  for (int row = 0; row < RowCount(result); ++row) {
    for (int c = 0; c < kTableColumnCount; ++c) {
      csv.Field(WrittenText(
          static_cast<TTableColumn>(c),
          table.Rows[static_cast<std::size_t>(row)].Texts[static_cast<std::size_t>(c)]));
    }
    for (int c = 0; c < kResultColumnCount; ++c) {
      csv.Field(ResultText(result, tree, row, static_cast<TResultColumn>(c)));
    }
    csv.EndLine();
  }
  return csv.Take();
}

std::string TableText(const TSectionTable& table, const TTableResult& result,
                      const TTableTree& tree) {
  struct TextColumn {
    std::string_view Title;
    std::optional<TResultColumn> Result;  // none: an input column
    TTableColumn Input;
    bool Right;
  };
  using R = TResultColumn;
  using T = TTableColumn;
  const std::vector<TextColumn> columns{
      {ColumnNames(T::tcName).Russian, std::nullopt, T::tcName, false},
      {ColumnNames(R::rcCurrent).Russian, R::rcCurrent, T::tcName, true},
      {ColumnNames(R::rcDropVolts).Russian, R::rcDropVolts, T::tcName, true},
      {ColumnNames(R::rcDropPercent).Russian, R::rcDropPercent, T::tcName, true},
      {ColumnNames(R::rcSumPercent).Russian, R::rcSumPercent, T::tcName, true},
      {ColumnNames(T::tcSection).Russian, std::nullopt, T::tcSection, true},
      {ColumnNames(R::rcSmallestSection).Russian, R::rcSmallestSection, T::tcName, true},
      {ColumnNames(R::rcVerdict).Russian, R::rcVerdict, T::tcName, false},
  };
  std::vector<std::vector<std::string>> cells(result.Rows.size() + 1);
  for (const TextColumn& column : columns) cells[0].emplace_back(column.Title);
  for (int row = 0; row < RowCount(result); ++row) {
    auto& line = cells[static_cast<std::size_t>(row) + 1];
    for (const TextColumn& column : columns) {
      if (column.Result) {
        line.push_back(ResultText(result, tree, row, *column.Result));
        continue;
      }
      std::string text = table.Rows[static_cast<std::size_t>(row)].Text(column.Input);
      if (column.Input == T::tcName) {
        text.insert(0, std::string(2 * static_cast<std::size_t>(tree.Node(row).Depth), ' '));
      }
      line.push_back(std::move(text));
    }
  }
  std::vector<std::size_t> widths(columns.size(), 0);
  for (const auto& line : cells) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      widths[c] = std::max(widths[c], Width(line[c]));
    }
  }
  std::string text;
  for (const auto& line : cells) {
    std::string out;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (c > 0) out += "  ";
      // The last column is not padded: no blanks at the ends of the lines.
      Pad(out, line[c], c + 1 == columns.size() ? 0 : widths[c], columns[c].Right);
    }
    text += out;
    text += '\n';
  }
  text += SummaryText(result);
  text += '\n';
  return text;
}

std::string TableJson(const TSectionTable& table, const TTableResult& result,
                      const TTableTree& tree) {
  std::string out = "[";
  for (int row = 0; row < RowCount(result); ++row) {
    const TRowResult& r = result.Rows[static_cast<std::size_t>(row)];
    out += row == 0 ? "\n{" : ",\n{";
    AppendJsonKey(out, "line");
    out += std::to_string(table.Rows[static_cast<std::size_t>(row)].Line);
    for (int c = 0; c < kTableColumnCount; ++c) {
      out += ',';
      AppendJsonKey(out, ColumnNames(static_cast<TTableColumn>(c)).English);
      AppendJsonString(
          out, table.Rows[static_cast<std::size_t>(row)].Texts[static_cast<std::size_t>(c)]);
    }
    for (int c = 0; c < kResultColumnCount; ++c) {
      const auto column = static_cast<TResultColumn>(c);
      out += ',';
      AppendJsonKey(out, ColumnNames(column).English);
      AppendJsonString(out, ResultText(result, tree, row, column));
    }
    out += ',';
    AppendJsonKey(out, "status");
    AppendJsonString(out, r.Status == TRowStatus::rsWithin    ? "within"
                          : r.Status == TRowStatus::rsExceeds ? "exceeds"
                                                              : "error");
    if (r.Status == TRowStatus::rsError) {
      out += ',';
      AppendJsonKey(out, "error");
      out += '{';
      AppendJsonKey(out, "column");
      AppendJsonString(out, ColumnNames(r.ErrorColumn).English);
      out += ',';
      AppendJsonKey(out, "message");
      AppendJsonString(out, r.Error);
      out += '}';
    }
    const bool own = r.Own.Computed;
    out += ',';
    AppendJsonKey(out, "values");
    out += '{';
    AppendJsonKey(out, "current_a");
    AppendJsonNumber(out, own ? std::optional(r.Own.Results.LineCurrent) : std::nullopt);
    out += ',';
    AppendJsonKey(out, "drop_v");
    AppendJsonNumber(out, own ? std::optional(r.Own.Results.DropVolts) : std::nullopt);
    out += ',';
    AppendJsonKey(out, "drop_fraction");
    AppendJsonNumber(out, own ? std::optional(r.Own.Results.DropFraction) : std::nullopt);
    out += ',';
    AppendJsonKey(out, "drop_from_source_fraction");
    AppendJsonNumber(out, r.HasSum ? std::optional(r.SumFraction) : std::nullopt);
    out += "}}";
  }
  out += result.Rows.empty() ? "]\n" : "\n]\n";
  return out;
}

}  // namespace vd
