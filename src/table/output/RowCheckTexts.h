#pragma once

#include <optional>
#include <string>

#include "calc/CheckedRequest.h"
#include "calc/DropSelection.h"
#include "table/editing/RowInMainWindow.h"

namespace vd {

// The lines in which a check window tells a row of a table that the main window holds
// (RowInMainWindow.h), beside the single section's lines of DropCheckTexts.h. Percents are the
// main window's display texts at the request's number of decimals; a percent told with its
// verdict takes more decimals where those would hide the verdict (VerdictPercentText).

// "участок таблицы «Освещение этажа 1» (installation.csv), питается от «ЩО»: 0,8 кВт, 220 В, …"
std::string RowInputsText(const TRowInMainWindow& row, const TCheckedRequest& request);
// The section's own results, then "; от источника 2,17 %" for a row with a sum.
std::string RowResultsText(const TRowInMainWindow& row, const TCheckedRequest& request);
// "потеря от источника 2,17 % не превышает допустимую для участка 3 %", or the row's fault.
std::string RowVerdictText(const TRowInMainWindow& row, const std::string& precisionText);
// "2,5 мм² — для участка и участков, что он питает (3): по потере 1,5 мм², по нагреву 2,5 мм²
// (определяет нагрев)", "1,5 мм² — для участка по потере (нагрев не проверен)" where heating is
// not checked, or that none of the list will do.
std::string RowSmallestText(const TRowInMainWindow& row);
// The row's own section by heating, as the check window tells a single section's: "нагрев: ток
// 23,58 А, допустимый 25 А (табл. 1.3.4, 3 провода в трубе), аппарат 25 А — в пределах"; that it
// is not checked where the row gives no laying.
std::string RowHeatingText(const TRowInMainWindow& row, const TCheckedRequest& request);
// Whether that check is within; none where it is not checked or the row has no current.
std::optional<bool> RowHeatingWithin(const TRowInMainWindow& row);
// The longest length of the row at its own section that keeps it and the rows it feeds within
// (RowLongestLength.h), sought now, its texts with the main window's separator; none for a row
// without a sum: a fault above it leaves no drop from the source to judge a length by.
std::optional<TLongestLength> RowLength(const TRowInMainWindow& row);
// Its lines as the single section's (LongestLengthText, NextLengthText), the trials' percents
// against the row's limit; for a row without one, "для участка таблицы не подбирается: …" and "—".
std::string RowLengthText(const TRowInMainWindow& row, const std::optional<TLongestLength>& length,
                          const std::string& precisionText);
std::string RowNextLengthText(const TRowInMainWindow& row,
                              const std::optional<TLongestLength>& length,
                              const std::string& precisionText);

// The report of the row's check, lines as DropReport writes them.
std::string RowCheckReport(const TRowInMainWindow& row, const TCheckedRequest& request);

}  // namespace vd
