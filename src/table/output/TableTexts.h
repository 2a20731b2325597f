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
// the fault), the smallest section and the path; the heating's figure, device, verdict and
// deciding criterion (empty where the row has none to tell).
std::string ResultText(const TTableResult& result, const TTableTree& tree, int row,
                       TResultColumn column);

// "12 участков: 10 в пределах, 2 превышают", with ", 1 с ошибкой" when some row fails and
// "; нагрев не проверен: 3" when some row with a verdict gives no laying.
std::string SummaryText(const TTableResult& result);

// What the figures of the table rest on beyond the norm's own, for the text under a table: a
// four-core copper cable's figure is table 1.3.6's three-core one × 0,92 by analogy. Empty when no
// row shows such a figure.
std::string TableNotesText(const TTableResult& result);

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
