#pragma once

#include <cstddef>
#include <string>

#include "table/SectionTable.h"
#include "table/compute/TableResult.h"
#include "table/compute/TableTree.h"
#include "table/file/CsvWriter.h"

namespace vd {

// The CSV of TableCsv written a number of rows at a time, so that a long table's bytes can be
// written between the page's paints. The table is handed over at each step rather than held: it
// must be the same table throughout, and whoever writes it keeps it from changing meanwhile.
class TTableCsvWriting {
 public:
  // The header line: the input columns, the user's own, the result columns.
  explicit TTableCsvWriting(const TSectionTable& table);

  // The lines of up to `rows` more rows; true when every row is written.
  bool Write(const TSectionTable& table, const TTableResult& result, const TTableTree& tree,
             std::size_t rows);
  std::string Take() noexcept { return csv_.Take(); }

 private:
  TCsvWriter csv_;
  int next_ = 0;
};

}  // namespace vd
