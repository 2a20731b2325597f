#include "table/output/TableTexts.h"

#include "sizing/HeatingTexts.h"
#include "table/TableMessages.h"
#include "table/output/SectionCount.h"
#include "table/output/VisibleText.h"

namespace vd {

namespace {

bool Singular(long count) noexcept { return count % 10 == 1 && count % 100 != 11; }

std::string VerdictText(const TRowResult& row) {
  switch (row.Status) {
    case TRowStatus::rsWithin:
      return std::string(kWithinLimit);
    case TRowStatus::rsExceeds:
      return std::string(kExceedsLimit);
    case TRowStatus::rsError:
      break;
  }
  return row.Error;
}

// The row's own heating verdict; empty for a row whose own request has no result to check.
std::string HeatingText(const TRowResult& row) {
  if (!row.Own.Computed) return {};
  if (!row.Heating.Checked()) return std::string(kHeatingNotCheckedText);
  return std::string(HeatingVerdictText(row.Heating.Check.Verdict));
}

}  // namespace

std::string ResultText(const TTableResult& result, const TTableTree& tree, int row,
                       TResultColumn column) {
  const TRowResult& r = result.Rows[static_cast<std::size_t>(row)];
  switch (column) {
    case TResultColumn::rcInstalledPower:
      return r.InstalledText;
    case TResultColumn::rcDesignPower:
      return r.DesignText;
    case TResultColumn::rcCurrent:
      return r.Own.Texts.Current;
    case TResultColumn::rcDropVolts:
      return r.Own.Texts.Volts;
    case TResultColumn::rcDropPercent:
      return r.Own.Texts.Percent;
    case TResultColumn::rcSumPercent:
      return r.SumText;
    case TResultColumn::rcVerdict:
      return VerdictText(r);
    case TResultColumn::rcPermissible:
      return r.Heating.PermissibleText;
    case TResultColumn::rcDevice:
      return r.Heating.DeviceText;
    case TResultColumn::rcHeating:
      return HeatingText(r);
    case TResultColumn::rcSmallestSection:
      return r.SmallestText;
    case TResultColumn::rcDecidedBy:
      return r.HasSum ? r.Heating.DecidedText : std::string();
    case TResultColumn::rcPath:
      return tree.PathText(row);
  }
  return {};
}

std::string SummaryText(const TTableResult& result) {
  const long total = result.Within + result.Exceeds + result.Failed;
  std::string text = SectionsText(total) + ": ";
  text += std::to_string(result.Within) + " в пределах, ";
  text += std::to_string(result.Exceeds) + (Singular(result.Exceeds) ? " превышает" : " превышают");
  if (result.Failed > 0) {
    text += ", " + std::to_string(result.Failed) +
            (Singular(result.Failed) ? " с ошибкой" : " с ошибками");
  }
  if (result.HeatingUnchecked > 0) {
    text += "; нагрев не проверен: " + std::to_string(result.HeatingUnchecked);
  }
  return text;
}

std::string TableNotesText(const TTableResult& result) {
  for (const TRowResult& row : result.Rows) {
    const std::optional<TNormCurrent>& norm = row.Heating.Check.Norm;
    if (row.Heating.Checked() && norm && norm->FactorByAnalogy) {
      return "Допустимый ток четырехжильного медного кабеля" +
             AnalogyNoteText(*norm, kTableNumberFormat);
    }
  }
  return {};
}

std::string TableSettingsLine(const TTableSettings& settings) {
  std::string line = "Допустимая потеря, если участок не указывает своей: " +
                     settings.Limit.Text(settings.Format) +
                     " %; знаков после запятой: " + settings.PrecisionText;
  if (settings.DefaultLaying) {
    line += "; прокладка, если участок не указывает своей: ";
    line += LayingNames(*settings.DefaultLaying).Russian;
  }
  if (settings.DefaultAmbientC) {
    line += "; температура среды: " + std::to_string(*settings.DefaultAmbientC) + " °C";
  }
  return line;
}

std::vector<TRowProblem> RowProblems(const TSectionTable& table, const TTableResult& result) {
  std::vector<TRowProblem> problems;
  for (std::size_t i = 0; i < result.Rows.size(); ++i) {
    const TRowResult& row = result.Rows[i];
    if (row.Status != TRowStatus::rsError) continue;
    problems.push_back({table.Rows[i].Line, row.ErrorColumn, row.Error});
  }
  return problems;
}

std::string ProblemLine(std::string_view fileName, const TRowProblem& problem) {
  std::string line = VisibleText(fileName);
  if (problem.Line > 0) (line += ':') += std::to_string(problem.Line);
  ((line += ": ") += ColumnNames(problem.Column).Russian) += ": ";
  (line += VisibleText(problem.Message)) += '\n';
  return line;
}

int TableExitStatus(const TTableResult& result) noexcept {
  if (result.Failed > 0) return 2;
  return result.Exceeds > 0 ? 1 : 0;
}

}  // namespace vd
