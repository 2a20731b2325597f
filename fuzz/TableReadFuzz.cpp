// Any bytes read as a table file: no crash, no hang; either the reader refuses them with a line
// and a reason, or the table computes, and the CSV written from it reads back to the same table,
// the user's own columns included, and is written again byte for byte. The kind "=" comes back
// as its word.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "table/compute/TableComputation.h"
#include "table/compute/TableLimit.h"
#include "table/compute/TableTree.h"
#include "table/file/TableFileError.h"
#include "table/file/TableReader.h"
#include "table/output/TableFormats.h"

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

// A row's own fields as written: one for each of the table's own columns.
std::vector<std::string> OtherFields(const vd::TSectionTable& table, const vd::TSectionRow& row) {
  std::vector<std::string> fields;
  for (std::size_t c = 0; c < table.OtherColumns.size(); ++c) {
    fields.emplace_back(vd::OtherText(row, c));
  }
  return fields;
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
  // What the table wrote it reads back: any fault here is the writer's.
  const vd::TSectionTable again = vd::ReadSectionTable(written);
  if (again.Rows.size() != table.Rows.size()) std::abort();
  if (again.OtherColumns != table.OtherColumns) std::abort();
  for (std::size_t i = 0; i < table.Rows.size(); ++i) {
    for (int c = 0; c < vd::kTableColumnCount; ++c) {
      const auto column = static_cast<vd::TTableColumn>(c);
      if (again.Rows[i].Text(column) != vd::WrittenText(column, table.Rows[i].Text(column))) {
        std::abort();
      }
    }
    if (OtherFields(again, again.Rows[i]) != OtherFields(table, table.Rows[i])) std::abort();
  }
  // From there on nothing changes: the written file is written again as it is. (Not the first
  // one: a message may name the line of another row, and the lines of the written file are not
  // those of the file read.)
  const std::string second = Written(again);
  if (Written(vd::ReadSectionTable(second)) != second) std::abort();
  return 0;
}
