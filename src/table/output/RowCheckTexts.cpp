#include "table/output/RowCheckTexts.h"

#include <vector>

#include "calc/DropCheckTexts.h"
#include "calc/DropReport.h"
#include "calc/VerdictPercent.h"
#include "platform/number/DecimalSeparator.h"
#include "table/TableMessages.h"
#include "table/compute/DropSum.h"

namespace vd {

namespace {

std::string Quoted(const std::string& name) {
  return std::string(kQuoteOpen) + name + std::string(kQuoteClose);
}

std::string RowWhere(const TRowInMainWindow& row) {
  std::string text = Quoted(row.Name);
  if (!row.TableName.empty()) text += " (" + row.TableName + ')';
  text += row.FedFrom.empty() ? ", питается от источника" : ", питается от " + Quoted(row.FedFrom);
  return text;
}

std::string LimitWords(const TRowInMainWindow& row) {
  return (row.OwnLimit ? "допустимую для участка " : "допустимую по таблице ") + row.LimitText +
         " %";
}

}  // namespace

std::string RowInputsText(const TRowInMainWindow& row, const TCheckedRequest& request) {
  return "участок таблицы " + RowWhere(row) + ": " + InputsText(request);
}

std::string RowResultsText(const TRowInMainWindow& row, const TCheckedRequest& request) {
  std::string text = ResultsText(request.Results, request.PrecisionText);
  if (row.Result.HasSum) {
    text += "; от источника " +
            PercentText(row.Result.SumFraction, request.PrecisionText, UserNumberFormat()) + " %";
  }
  return text;
}

std::string RowVerdictText(const TRowInMainWindow& row, const std::string& precisionText) {
  if (!row.Result.HasSum || !row.Limit) return "ошибка в таблице: " + row.Result.Error;
  const TVerdict verdict =
      row.Result.Status == TRowStatus::rsWithin ? TVerdict::vdWithin : TVerdict::vdExceeds;
  const std::string percent =
      VerdictPercentText(row.Result.SumFraction, verdict, precisionText, *row.Limit);
  const char* relation = verdict == TVerdict::vdWithin ? " % не превышает " : " % превышает ";
  return "потеря от источника " + percent + relation + LimitWords(row);
}

std::string RowSmallestText(const TRowInMainWindow& row) {
  if (!row.Result.HasSum) return kNoFigureText;
  const std::string count = " (" + std::to_string(row.RowsBelow) + ")";
  if (row.SmallestText == kNoSection) {
    return "ни одно сечение списка не удерживает в пределах участок" +
           (row.RowsBelow > 0 ? " и участки, что он питает" + count : std::string());
  }
  return row.SmallestText + " мм² — для участка" +
         (row.RowsBelow > 0 ? " и участков, что он питает" + count : std::string());
}

std::string RowLengthText() { return "для участка таблицы не подбирается"; }

std::string RowCheckReport(const TRowInMainWindow& row, const TCheckedRequest& request) {
  const std::string& precision = request.PrecisionText;
  std::vector<std::string> lines = RequestReportLines(request);
  lines.insert(lines.begin() + 1, "Участок таблицы: " + RowWhere(row));
  if (row.Result.HasSum) {
    lines.push_back("Потеря от источника: " +
                    PercentText(row.Result.SumFraction, precision, UserNumberFormat()) + " %");
  }
  lines.push_back("Проверка: " + RowVerdictText(row, precision));
  lines.push_back("Наименьшее сечение: " + RowSmallestText(row));
  return ReportOfLines(lines);
}

}  // namespace vd
