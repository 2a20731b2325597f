#include "table/editing/TableBlockEdits.h"

#include <cstddef>
#include <optional>

#include "platform/text/WordKey.h"
#include "table/TableColumns.h"
#include "table/TableMessages.h"
#include "table/compute/TableNumber.h"
#include "table/editing/ShownColumns.h"
#include "table/editing/TableCellKeys.h"
#include "table/editing/TableEditing.h"
#include "table/file/FormulaGuard.h"
#include "table/file/TableFileError.h"

namespace vd {

namespace {

const TShownColumn& Shown(int column) { return ShownColumns()[static_cast<std::size_t>(column)]; }

std::size_t Characters(std::string_view text) noexcept {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The lines of a block without the line break that ends the last, each split at its tabs.
std::vector<std::vector<std::string_view>> BlockCells(std::string_view text) {
  for (const std::string_view end : {"\r\n", "\n", "\r"}) {
    if (text.ends_with(end)) {
      text.remove_suffix(end.size());
      break;
    }
  }
  std::vector<std::vector<std::string_view>> lines;
  for (;;) {
    const std::size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    std::vector<std::string_view>& cells = lines.emplace_back();
    for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos;) {
      cells.push_back(line.substr(0, tab));
      line.remove_prefix(tab + 1);
    }
    cells.push_back(line);
    if (end == std::string_view::npos) break;
    const bool crlf = text.substr(end, 2) == "\r\n";
    text.remove_prefix(end + (crlf ? 2 : 1));
  }
  return lines;
}

// The text typed key by key under the column's rule, as the cell's editor would take it; a
// point as the table's comma, as the reader takes it from a file.
std::optional<std::string> TypedNumber(TTableColumn column, std::string_view text) {
  std::string typed;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c == '.' ? ',' : c);
    const unsigned char key = byte < 0x80 ? TableCellKey(column, byte, typed) : 0;
    if (key == 0) return std::nullopt;
    typed += static_cast<char>(key);
  }
  const bool number =
      column == TTableColumn::tcAmbient ? IsTableTemperature(typed) : IsTableNumber(typed);
  if (!number) return std::nullopt;
  return typed;
}

struct TCellOfPaste {
  std::string Text;
  std::string_view Refusal;
};

TCellOfPaste CellOfPaste(const TShownColumn& shown, std::string_view text) {
  const std::string_view trimmed = Trimmed(text);
  if (!shown.Input) return {{}, kPastedIntoResult};
  if (trimmed.empty()) return {};
  if (Characters(trimmed) > kMaxFieldCharacters) return {{}, kPastedTooLong};
  const TTableColumn column = *shown.Input;
  if (shown.Editing == TCellEditing::ceWords) {
    const int item = MatchingItem(column, trimmed);
    if (item < 0) return {{}, kPastedNotWord};
    return {std::string(ColumnItems(column, false)[static_cast<std::size_t>(item)]), {}};
  }
  // Our own copy guards a text that a spreadsheet would take for a formula (TableTsv.h); pasted
  // back, it is the text that was copied.
  if (!shown.KeyRule) return {std::string(UnguardedCell(trimmed)), {}};
  std::optional<std::string> number = TypedNumber(column, trimmed);
  if (!number) return {{}, kPastedNotNumber};
  return {std::move(*number), {}};
}

std::string RefusalText(int row, const TShownColumn& shown, std::string_view why) {
  std::string text = std::string(kBlockNotPasted) + "строка " + std::to_string(row + 1) + ", " +
                     std::string(kQuoteOpen) + std::string(shown.Names.Russian) +
                     std::string(kQuoteClose) + ": " + std::string(why);
  if (why == kPastedTooLong) text += std::to_string(kMaxFieldCharacters) + " знаков";
  return text;
}

}  // namespace

TPastedBlock PastedBlock(const TSectionTableDocument& document, int place,
                         std::span<const int> columns, std::string_view text) {
  TPastedBlock block;
  const TShownOrder& shown = document.Shown();
  const int count = shown.Count();
  const std::vector<std::vector<std::string_view>> lines = BlockCells(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int at = place + static_cast<int>(i);
    if (at >= count) block.Appended.emplace_back();
    for (std::size_t j = 0; j < lines[i].size(); ++j) {
      if (j >= columns.size()) return {{}, {}, std::string(kPastedTooWide)};
      const TShownColumn& column = Shown(columns[j]);
      TCellOfPaste cell = CellOfPaste(column, lines[i][j]);
      if (!cell.Refusal.empty()) return {{}, {}, RefusalText(at, column, cell.Refusal)};
      if (at < count) {
        block.Cells.push_back({shown.RowAt(at), *column.Input, std::move(cell.Text)});
      } else {
        block.Appended.back().Text(*column.Input) = std::move(cell.Text);
      }
    }
  }
  return block;
}

std::vector<TCellText> ClearedCells(const TSectionTableDocument& document, int first, int last,
                                    std::span<const int> columns) {
  std::vector<TCellText> cells;
  for (int place = first; place <= last; ++place) {
    const int row = document.Shown().RowAt(place);
    for (const int column : columns) {
      if (const auto input = Shown(column).Input) cells.push_back({row, *input, {}});
    }
  }
  return cells;
}

std::vector<TCellText> FilledDownCells(const TSectionTableDocument& document, int first, int last,
                                       std::span<const int> columns) {
  const int from = first == last ? first - 1 : first;
  std::vector<TCellText> cells;
  if (from < 0) return cells;
  const TShownOrder& shown = document.Shown();
  const TSectionRow& source = document.Row(shown.RowAt(from));
  for (int place = from + 1; place <= last; ++place) {
    const int row = shown.RowAt(place);
    for (const int column : columns) {
      if (const auto input = Shown(column).Input)
        cells.push_back({row, *input, source.Text(*input)});
    }
  }
  return cells;
}

}  // namespace vd
