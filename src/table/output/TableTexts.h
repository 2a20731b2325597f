#pragma once

#include <string>
#include <vector>

#include "table/SectionTable.h"
#include "table/compute/TableComputation.h"
#include "table/compute/TableResult.h"
#include "table/compute/TableTree.h"

namespace vd {

// The result texts of a row by result column, as every output format shows them: the installed
// and the design power, the main window's three texts, the drop from the source, the verdict (or
// the fault), the smallest section and the path.
std::string ResultText(const TTableResult& result, const TTableTree& tree, int row,
                       TResultColumn column);

// "12 участков: 10 в пределах, 2 превышают", with ", 1 с ошибкой" when some row fails.
std::string SummaryText(const TTableResult& result);

// "Допустимая потеря, если участок не указывает своей: 5 %; знаков после запятой: 2": the
// settings of a printed table.
std::string TableSettingsLine(const TTableSettings& settings);

// A fault of a row, for the diagnostics of a command: where it is and what it is.
struct TRowProblem {
  long Line = 0;
  TTableColumn Column = TTableColumn::tcName;
  std::string Message;
};
std::vector<TRowProblem> RowProblems(const TSectionTable& table, const TTableResult& result);
// "FILE:LINE: column: message" and its line end, as compilers write it for editors; control
// characters of the file's name and the message shown escaped (VisibleText.h), so that one
// problem is always one line.
std::string ProblemLine(std::string_view fileName, const TRowProblem& problem);

// The exit status of a command over the table: 0 every row within, 1 some row exceeds, 2 some row
// fails.
int TableExitStatus(const TTableResult& result) noexcept;

}  // namespace vd
