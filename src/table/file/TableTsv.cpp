#include "table/file/TableTsv.h"

#include <vector>

#include "table/file/FormulaGuard.h"
#include "table/output/TableFormats.h"
#include "table/output/TableTexts.h"

namespace vd {

namespace {

// The path is left out: the names are there already, and the path's arrows do not paste well.
constexpr int kCopiedResults = kResultColumnCount - 1;

void AddField(std::string& text, std::string_view field, bool first) {
  if (!first) text += '\t';
  std::string flat(field);
  for (char& c : flat) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  text += GuardedCell(flat);
}

}  // namespace

std::string TableTsv(const TSectionTable& table, const TTableResult& result,
                     const TTableTree& tree) {
  std::vector<int> rows(table.Rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = static_cast<int>(r);
  return TableTsv(table, result, tree, rows);
}

std::string TableTsv(const TSectionTable& table, const TTableResult& result, const TTableTree& tree,
                     std::span<const int> rows) {
  std::string text;
  for (int c = 0; c < kTableColumnCount; ++c) {
    AddField(text, ColumnNames(static_cast<TTableColumn>(c)).Russian, c == 0);
  }
  for (const std::string& name : table.OtherColumns) AddField(text, name, false);
  for (int c = 0; c < kCopiedResults; ++c) {
    AddField(text, ColumnNames(static_cast<TResultColumn>(c)).Russian, false);
  }
  text += '\n';
  for (const int row : rows) {
    const auto r = static_cast<std::size_t>(row);
    for (int c = 0; c < kTableColumnCount; ++c) {
      const auto column = static_cast<TTableColumn>(c);
      AddField(text, WrittenText(column, table.Rows[r].Text(column)), c == 0);
    }
    for (std::size_t c = 0; c < table.OtherColumns.size(); ++c) {
      AddField(text, OtherText(table.Rows[r], c), false);
    }
    for (int c = 0; c < kCopiedResults; ++c) {
      AddField(text, ResultText(result, tree, row, static_cast<TResultColumn>(c)), false);
    }
    text += '\n';
  }
  return text;
}

}  // namespace vd
