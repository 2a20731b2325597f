#include "calc/DropReport.h"

#include <utility>
#include <vector>

#include "calc/DropCheckTexts.h"
#include "platform/number/NumberText.h"

namespace vd {

namespace {

// The factor k of the line resistance R = k·ρ·L/S, as the calculation takes it.
std::string FactorText(const TDropInputs& inputs, TNumberFormat format) {
  if (!inputs.AcMode) return "2";
  switch (inputs.Connection) {
    case TConnection::ctSinglePhase:
      return "2";
    case TConnection::ctTwoPhaseNeutral:
      return FloatToStr(1.5, format);
    case TConnection::ctThreePhase:
      return "1";
    case TConnection::ctNone:
      break;
  }
  return "0";
}

std::string NetworkText(const TDropInputs& inputs) {
  if (!inputs.AcMode) return "Сеть постоянного тока";
  return "Сеть переменного тока, подключение нагрузки: " + ConnectionText(inputs.Connection);
}

std::string ModelText(const TDropInputs& inputs, TNumberFormat format) {
  return "Модель: линия — сопротивление R = k·ρ·L/S, включённое последовательно с нагрузкой; k = " +
         FactorText(inputs, format) + ", ρ меди " + FloatToStr(0.018, format) + ", алюминия " +
         FloatToStr(0.027, format) + " Ом·мм²/м";
}

std::vector<std::string> InputLines(const TCheckedRequest& request) {
  std::vector<std::string> lines = {
      "Мощность нагрузки: " + request.PowerText + " кВт",
      "Напряжение сети: " + request.VoltageText + " В",
      "Длина участка сети: " + request.LengthText + " м",
      "Сечение провода: " + request.SectionText + " мм²",
      "Материал провода: " + MaterialText(request.Inputs.MaterialIndex),
  };
  if (request.Inputs.AcMode) lines.push_back("cos φ: " + request.CosPhiText);
  return lines;
}

}  // namespace

std::vector<std::string> RequestReportLines(const TCheckedRequest& request, TNumberFormat format) {
  std::vector<std::string> lines = {"Расчет падения напряжения", NetworkText(request.Inputs)};
  for (std::string& line : InputLines(request)) lines.push_back(std::move(line));
  lines.push_back(ModelText(request.Inputs, format));
  lines.push_back("Результат (знаков после запятой: " + request.PrecisionText +
                  "): " + ResultsText(request.Results, request.PrecisionText, format));
  return lines;
}

std::string ReportOfLines(const std::vector<std::string>& lines) {
  std::string report;
  for (const std::string& line : lines) report += line + "\n";
  return report;
}

std::string LimitReportLine(const TCheckedRequest& request, const TDropLimit& limit,
                            const TDropCheck& check, TNumberFormat format) {
  return "Допустимая потеря: " + limit.Text(format) + " %; " +
         VerdictText(check.Verdict, request.Results, request.PrecisionText, limit, format);
}

std::vector<std::string> LengthReportLines(const TCheckedRequest& request, const TDropLimit& limit,
                                           const TDropCheck& check, TNumberFormat format) {
  const std::string& precision = request.PrecisionText;
  return {"Наибольшая длина при сечении " + request.SectionText +
              " мм²: " + LongestLengthText(check.Length, precision, limit, format),
          "На шаг длиннее: " + NextLengthText(check.Length, precision, limit, format)};
}

std::string DropReport(const TCheckedRequest& request, const TDropLimit& limit,
                       const TDropCheck& check, TNumberFormat format) {
  std::vector<std::string> lines = RequestReportLines(request, format);
  lines.push_back(LimitReportLine(request, limit, check, format));
  lines.push_back("Наименьшее сечение: " +
                  SmallestSectionText(check.Section, request.PrecisionText, limit, format));
  for (std::string& line : LengthReportLines(request, limit, check, format)) {
    lines.push_back(std::move(line));
  }
  return ReportOfLines(lines);
}

}  // namespace vd
