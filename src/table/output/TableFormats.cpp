#include "table/output/TableFormats.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <optional>
#include <vector>

#include "sizing/HeatingTexts.h"
#include "table/compute/DerivedPower.h"
#include "table/output/JsonText.h"
#include "table/output/OtherColumnKeys.h"
#include "table/output/TableCsvWriting.h"
#include "table/output/TableTexts.h"
#include "table/output/VisibleText.h"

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

// A power as the shortest text of its stored value, with the point: a JSON number that reads
// back to the same Single, where a typed text such as ",5" would be none.
void AppendJsonPower(std::string& out, std::optional<float> power) {
  if (!power) {
    out += "null";
    return;
  }
  for (const char c : PowerText(*power)) out += c == ',' ? '.' : c;
}

void AppendJsonKey(std::string& out, std::string_view key) {
  AppendJsonString(out, key);
  out += ':';
}

// An exact decimal as its digits: a rating typed "16,5" is 16.5 to the last digit.
void AppendJsonDecimal(std::string& out, TExactDecimal value) {
  std::string digits = std::to_string(value.Units);
  if (value.Scale > 0) {
    const auto scale = static_cast<std::size_t>(value.Scale);
    if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
    digits.insert(digits.size() - scale, 1, '.');
  }
  out += digits;
}

// Where the permissible current is a four-core copper cable's, taken by analogy: "табл. 1.3.6,
// трехжильный × 0,92 по аналогии".
std::string AnalogyNote(const TRowResult& r) {
  const std::optional<TNormCurrent>& norm = r.Heating.Check.Norm;
  if (!r.Heating.Checked() || r.Heating.PermissibleText.empty() || !norm) return {};
  const std::string note = AnalogyNoteText(*norm, kTableNumberFormat);  // " (…)"
  return note.size() > 3 ? note.substr(2, note.size() - 3) : std::string();
}

// The figure and the device of a row whose heating was checked; null elsewhere.
void AppendHeatingValues(std::string& out, const TRowResult& r) {
  const bool checked = r.Heating.Checked() && !r.Heating.DeviceText.empty();
  out += ',';
  AppendJsonKey(out, "permissible_a");
  AppendJsonNumber(out, checked && r.Heating.Check.Norm
                            ? std::optional(r.Heating.Check.PermissibleAmperes)
                            : std::nullopt);
  out += ',';
  AppendJsonKey(out, "device_rating_a");
  if (checked) {
    AppendJsonDecimal(out, r.Heating.Check.Device);
  } else {
    out += "null";
  }
}

// The user's own columns of a row under their keys (OtherColumnKeys), in the file's order.
void AppendOtherColumns(std::string& out, const std::vector<std::string>& keys,
                        const TSectionRow& row) {
  out += ',';
  AppendJsonKey(out, "other");
  out += '{';
  for (std::size_t c = 0; c < keys.size(); ++c) {
    if (c > 0) out += ',';
    AppendJsonKey(out, keys[c]);
    AppendJsonString(out, OtherText(row, c));
  }
  out += '}';
}

}  // namespace

std::string_view WrittenText(TTableColumn column, std::string_view text) noexcept {
  // A spreadsheet takes a cell that starts with "=" for a formula, and "=" alone for a broken one.
  if (column == TTableColumn::tcKind && text == "=") return "постоянный";
  return text;
}

std::string_view OtherText(const TSectionRow& row, std::size_t column) noexcept {
  return column < row.Other.size() ? std::string_view(row.Other[column]) : std::string_view();
}

std::string TableCsv(const TSectionTable& table, const TTableResult& result,
                     const TTableTree& tree) {
  TTableCsvWriting csv(table);
  csv.Write(table, result, tree, result.Rows.size());
  return csv.Take();
}

namespace {

// The columns of the text format: the name, the powers, the results and the cross-section beside
// the smallest one.
struct TTextColumn {
  std::optional<TResultColumn> Result;  // none: an input column
  TTableColumn Input;
  bool Right;

  std::string_view Title() const {
    return Result ? ColumnNames(*Result).Russian : ColumnNames(Input).Russian;
  }
};

constexpr TTextColumn kTextColumns[] = {
    {std::nullopt, TTableColumn::tcName, false},
    {TResultColumn::rcInstalledPower, TTableColumn::tcName, true},
    {TResultColumn::rcDesignPower, TTableColumn::tcName, true},
    {TResultColumn::rcCurrent, TTableColumn::tcName, true},
    {TResultColumn::rcDropVolts, TTableColumn::tcName, true},
    {TResultColumn::rcDropPercent, TTableColumn::tcName, true},
    {TResultColumn::rcSumPercent, TTableColumn::tcName, true},
    {std::nullopt, TTableColumn::tcSection, true},
    {TResultColumn::rcPermissible, TTableColumn::tcName, true},
    {TResultColumn::rcDevice, TTableColumn::tcName, true},
    {TResultColumn::rcHeating, TTableColumn::tcName, false},
    {TResultColumn::rcSmallestSection, TTableColumn::tcName, true},
    {TResultColumn::rcDecidedBy, TTableColumn::tcName, false},
    {TResultColumn::rcVerdict, TTableColumn::tcName, false},
};
constexpr std::size_t kTextColumnCount = std::size(kTextColumns);

// Two blanks a level down to kIndentLevels; deeper rows stay there and say their depth, so
// that a chain of any depth keeps lines of a readable length.
constexpr int kIndentLevels = 10;

std::string Indent(int depth) {
  if (depth <= kIndentLevels) return std::string(2 * static_cast<std::size_t>(depth), ' ');
  return std::string(2 * kIndentLevels, ' ') + '[' + std::to_string(depth) + "] ";
}

// The verdict, and for a terminal, which shows no row's message, why heating exceeds.
std::string VerdictCell(const TTableResult& result, const TTableTree& tree, int row) {
  std::string text = ResultText(result, tree, row, TResultColumn::rcVerdict);
  const TRowResult& r = result.Rows[static_cast<std::size_t>(row)];
  if (r.Status == TRowStatus::rsExceeds && r.Heating.Exceeds()) {
    text += "; нагрев: " + r.Heating.Check.Reason;
  }
  return text;
}

std::string TextCell(const TSectionTable& table, const TTableResult& result, const TTableTree& tree,
                     int row, const TTextColumn& column) {
  if (column.Result == TResultColumn::rcVerdict) return VisibleText(VerdictCell(result, tree, row));
  if (column.Result) return VisibleText(ResultText(result, tree, row, *column.Result));
  const std::string& text = table.Rows[static_cast<std::size_t>(row)].Text(column.Input);
  if (column.Input != TTableColumn::tcName) return VisibleText(text);
  return Indent(tree.Node(row).Depth) + VisibleText(text);
}

void AppendTextLine(std::string& text, const std::array<std::string, kTextColumnCount>& cells,
                    const std::array<std::size_t, kTextColumnCount>& widths) {
  for (std::size_t c = 0; c < kTextColumnCount; ++c) {
    if (c > 0) text += "  ";
    // The last column is not padded: no blanks at the ends of the lines.
    Pad(text, cells[c], c + 1 == kTextColumnCount ? 0 : widths[c], kTextColumns[c].Right);
  }
  text += '\n';
}

}  // namespace

// Two passes over the rows, one for the widths, one for the lines, so that only the text
// written is held.
std::string TableText(const TSectionTable& table, const TTableResult& result,
                      const TTableTree& tree) {
  std::array<std::string, kTextColumnCount> cells;
  std::array<std::size_t, kTextColumnCount> widths{};
  for (std::size_t c = 0; c < kTextColumnCount; ++c) {
    cells[c] = std::string(kTextColumns[c].Title());
    widths[c] = Width(cells[c]);
  }
  for (const int row : tree.Order()) {
    for (std::size_t c = 0; c < kTextColumnCount; ++c) {
      widths[c] = std::max(widths[c], Width(TextCell(table, result, tree, row, kTextColumns[c])));
    }
  }
  std::string text;
  AppendTextLine(text, cells, widths);
  for (const int row : tree.Order()) {
    for (std::size_t c = 0; c < kTextColumnCount; ++c) {
      cells[c] = TextCell(table, result, tree, row, kTextColumns[c]);
    }
    AppendTextLine(text, cells, widths);
  }
  text += VisibleText(SummaryText(result));
  text += '\n';
  if (const std::string notes = TableNotesText(result); !notes.empty()) (text += notes) += '\n';
  return text;
}

std::string TableJson(const TSectionTable& table, const TTableResult& result,
                      const TTableTree& tree) {
  const std::vector<std::string> otherKeys = OtherColumnKeys(table.OtherColumns);
  std::string out = "[";
  for (int row = 0; row < RowCount(result); ++row) {
    const TRowResult& r = result.Rows[static_cast<std::size_t>(row)];
    const TSectionRow& input = table.Rows[static_cast<std::size_t>(row)];
    out += row == 0 ? "\n{" : ",\n{";
    AppendJsonKey(out, "line");
    out += std::to_string(input.Line);
    for (int c = 0; c < kTableColumnCount; ++c) {
      out += ',';
      AppendJsonKey(out, ColumnNames(static_cast<TTableColumn>(c)).English);
      AppendJsonString(out, input.Texts[static_cast<std::size_t>(c)]);
    }
    AppendOtherColumns(out, otherKeys, input);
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
    if (r.Heating.Exceeds()) {
      out += ',';
      AppendJsonKey(out, "heating_reason");
      AppendJsonString(out, r.Heating.Check.Reason);
    }
    if (const std::string note = AnalogyNote(r); !note.empty()) {
      out += ',';
      AppendJsonKey(out, "permissible_note");
      AppendJsonString(out, note);
    }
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
    AppendJsonKey(out, "installed_kw");
    AppendJsonPower(out, r.Installed);
    out += ',';
    AppendJsonKey(out, "design_kw");
    AppendJsonPower(out, r.Design);
    out += ',';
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
    AppendHeatingValues(out, r);
    out += "}}";
  }
  out += result.Rows.empty() ? "]\n" : "\n]\n";
  return out;
}

}  // namespace vd
