#include "table/output/RowCheckTexts.h"

#include <utility>
#include <vector>

#include "calc/DropCheckTexts.h"
#include "calc/DropReport.h"
#include "calc/VerdictPercent.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/text/Utf8.h"
#include "sizing/HeatingRule.h"
#include "sizing/HeatingTexts.h"
#include "table/TableMessages.h"
#include "table/compute/DropSum.h"
#include "table/compute/RowHeating.h"
#include "table/compute/RowLongestLength.h"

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

std::string SectionWords(const std::string& section) {
  return section == kNoSection ? section : section + " мм²";
}

// Which criteria the smallest section meets: by the drops alone where heating is not checked, or
// each criterion's own first section and the one that decides.
std::string SmallestCriteriaText(const TRowInMainWindow& row) {
  const TRowHeating& heating = row.Result.Heating;
  if (!heating.Checked()) return " по потере (нагрев не проверен)";
  const TDecidingCriterion criterion = DecidingCriterion(heating.ByDrop, heating.ByHeating);
  return ": по потере " + SectionWords(row.ByDropText) + ", по нагреву " +
         SectionWords(row.ByHeatingText) +
         (criterion == TDecidingCriterion::dcBoth ? " (определяют " : " (определяет ") +
         std::string(DecidingCriterionText(criterion)) + ")";
}

// A length text of the table's format as the main window writes it.
std::string Shown(const std::string& tableText) {
  std::string text;
  for (const char c : tableText) {
    if (c == ',') {
      AppendUtf8(text, UserNumberFormat().Separator);
    } else {
      text += c;
    }
  }
  return text;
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
  // The drop's own verdict: a row within its drop may still exceed by heating.
  const TVerdict verdict = row.Result.DropWithin ? TVerdict::vdWithin : TVerdict::vdExceeds;
  const std::string percent =
      VerdictPercentText(row.Result.SumFraction, verdict, precisionText, *row.Limit);
  const char* relation = verdict == TVerdict::vdWithin ? " % не превышает " : " % превышает ";
  return "потеря от источника " + percent + relation + LimitWords(row);
}

std::string RowSmallestText(const TRowInMainWindow& row) {
  if (!row.Result.HasSum) return kNoFigureText;
  const std::string count = " (" + std::to_string(row.RowsBelow) + ")";
  const std::string text =
      row.SmallestText == kNoSection
          ? "ни одно сечение списка не удерживает в пределах участок" +
                (row.RowsBelow > 0 ? " и участки, что он питает" + count : std::string())
          : row.SmallestText + " мм² — для участка" +
                (row.RowsBelow > 0 ? " и участков, что он питает" + count : std::string());
  return text + SmallestCriteriaText(row);
}

std::string RowHeatingText(const TRowInMainWindow& row, const TCheckedRequest& request) {
  const TRowResult& result = row.Result;
  if (!result.Own.Computed) return kNoFigureText;
  if (!result.Heating.Checked()) return std::string(kHeatingNotCheckedLineText);
  // Checked again in the main window's format, which the table's texts need not share.
  const double current = result.Own.Results.LineCurrent;
  const THeatingCheck check =
      CheckOwnSection(current, result.Heating.SectionIndex, request.SectionText,
                      *result.Heating.Conditions, request.PrecisionText, UserNumberFormat());
  return HeatingCheckText(check, current, *result.Heating.Conditions, request.PrecisionText,
                          UserNumberFormat());
}

std::optional<bool> RowHeatingWithin(const TRowInMainWindow& row) {
  const TRowResult& result = row.Result;
  if (!result.Own.Computed || !result.Heating.Checked() ||
      result.Heating.Check.Verdict == THeatingVerdict::hvFault) {
    return std::nullopt;
  }
  return result.Heating.Check.Verdict == THeatingVerdict::hvWithin;
}

std::optional<TLongestLength> RowLength(const TRowInMainWindow& row) {
  if (!row.Result.HasSum || !row.Limit) return std::nullopt;
  TLongestLength length =
      LongestRowLength(row.Result.Own.Inputs, row.Above, *row.Limit, row.Below, kTableNumberFormat);
  for (TTrial* trial : {&length.Longest, &length.Next}) trial->Text = Shown(trial->Text);
  return length;
}

std::string RowLengthText(const TRowInMainWindow& row, const std::optional<TLongestLength>& length,
                          const std::string& precisionText) {
  if (!length) return "для участка таблицы не подбирается: нет потери от источника";
  return LongestLengthText(*length, precisionText, *row.Limit);
}

std::string RowNextLengthText(const TRowInMainWindow& row,
                              const std::optional<TLongestLength>& length,
                              const std::string& precisionText) {
  if (!length) return kNoFigureText;
  return NextLengthText(*length, precisionText, *row.Limit);
}

std::string RowCheckReport(const TRowInMainWindow& row, const TCheckedRequest& request) {
  const std::string& precision = request.PrecisionText;
  std::vector<std::string> lines = RequestReportLines(request);
  lines.insert(lines.begin() + 1, "Участок таблицы: " + RowWhere(row));
  if (row.Result.HasSum) {
    lines.push_back("Потеря от источника: " +
                    PercentText(row.Result.SumFraction, precision, UserNumberFormat()) + " %");
  }
  lines.push_back("Проверка: " + RowVerdictText(row, precision));
  // "нагрев: ток …" as a line of its own: "Нагрев: ток …".
  const std::string heating = RowHeatingText(row, request);
  const std::string_view lower = "нагрев";
  lines.push_back(heating.starts_with(lower) ? "Нагрев" + heating.substr(lower.size()) : heating);
  lines.push_back("Наименьшее сечение: " + RowSmallestText(row));
  const std::optional<TLongestLength> length = RowLength(row);
  if (length) {
    TDropCheck check;
    check.Length = *length;
    for (std::string& line : LengthReportLines(request, *row.Limit, check)) {
      lines.push_back(std::move(line));
    }
  } else {
    lines.push_back("Наибольшая длина при сечении " + request.SectionText +
                    " мм²: " + RowLengthText(row, length, precision));
    lines.push_back("На шаг длиннее: " + RowNextLengthText(row, length, precision));
  }
  return ReportOfLines(lines);
}

}  // namespace vd
