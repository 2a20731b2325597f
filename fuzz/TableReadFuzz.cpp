// Any bytes read as a table file: no crash, no hang; either the reader refuses them with a line
// and a reason, or the table computes, and the CSV written from it reads back to the same table
// and is written again byte for byte. A number text with a decimal point, which the comma-
// separated file kept, comes back with the comma of the written file: the texts are compared
// with that one change. A written field past the reader's bound (a path of thousands of
// characters) is refused on the way back, as any such field is. The kind "=" comes back as its
// word.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "table/TableComputation.h"
#include "table/TableFileError.h"
#include "table/TableFormats.h"
#include "table/TableLimit.h"
#include "table/TableMessages.h"
#include "table/TableReader.h"
#include "table/TableTree.h"

namespace {

std::string Written(const vd::TSectionTable& table) {
  static const vd::TTableSettings settings{*vd::ReadTableLimit("5"), "2"};
  const vd::TTableTree tree(table);
  const vd::TTableResult result = vd::ComputeTable(table, tree, settings);
  if (result.Within + result.Exceeds + result.Failed != static_cast<long>(table.Rows.size())) {
    std::abort();
  }
  (void)vd::TableText(table, result, tree);
  (void)vd::TableJson(table, result, tree);
  return vd::TableCsv(table, result, tree);
}

std::string AsWritten(vd::TTableColumn column, std::string text) {
  if (!vd::IsNumberColumn(column)) return std::string(vd::WrittenText(column, text));
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  vd::TSectionTable table;
  try {
    table = vd::ReadSectionTable(bytes);
  } catch (const vd::ETableFileError& error) {
    if (error.Line() < 0 || std::string_view(error.what()).empty()) std::abort();
    return 0;
  }
  const std::string written = Written(table);
  vd::TSectionTable again;
  try {
    again = vd::ReadSectionTable(written);
  } catch (const vd::ETableFileError& error) {
    if (error.what() != std::string(vd::kFieldTooLong)) std::abort();
    return 0;
  }
  if (again.Rows.size() != table.Rows.size()) std::abort();
  for (std::size_t i = 0; i < table.Rows.size(); ++i) {
    for (int c = 0; c < vd::kTableColumnCount; ++c) {
      const auto column = static_cast<vd::TTableColumn>(c);
      if (again.Rows[i].Text(column) != AsWritten(column, table.Rows[i].Text(column))) {
        std::abort();
      }
    }
  }
  // From there on nothing changes: the written file is written again as it is.
  const std::string second = Written(again);
  try {
    if (Written(vd::ReadSectionTable(second)) != second) std::abort();
  } catch (const vd::ETableFileError& error) {
    if (error.what() != std::string(vd::kFieldTooLong)) std::abort();
  }
  return 0;
}
