#include "TableCsvWriting.h"

#include <algorithm>

#include "table/TableColumns.h"
#include "table/output/TableFormats.h"
#include "table/output/TableTexts.h"

namespace vd {

TTableCsvWriting::TTableCsvWriting(const TSectionTable& table) {
  for (int c = 0; c < kTableColumnCount; ++c) {
    csv_.Field(ColumnNames(static_cast<TTableColumn>(c)).Russian);
  }
  for (const std::string& name : table.OtherColumns) csv_.Field(name);
  for (int c = 0; c < kResultColumnCount; ++c) {
    csv_.Field(ColumnNames(static_cast<TResultColumn>(c)).Russian);
  }
  csv_.EndLine();
}

bool TTableCsvWriting::Write(const TSectionTable& table, const TTableResult& result,
                             const TTableTree& tree, std::size_t rows) {
  const int count = static_cast<int>(result.Rows.size());
  const int last = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(count),
                                                          static_cast<std::size_t>(next_) + rows));
  for (; next_ < last; ++next_) {
    const TSectionRow& input = table.Rows[static_cast<std::size_t>(next_)];
    for (int c = 0; c < kTableColumnCount; ++c) {
      csv_.Field(
          WrittenText(static_cast<TTableColumn>(c), input.Texts[static_cast<std::size_t>(c)]));
    }
    for (std::size_t c = 0; c < table.OtherColumns.size(); ++c) csv_.Field(OtherText(input, c));
    for (int c = 0; c < kResultColumnCount; ++c) {
      csv_.Field(ResultText(result, tree, next_, static_cast<TResultColumn>(c)));
    }
    csv_.EndLine();
  }
  return next_ >= count;
}

}  // namespace vd
