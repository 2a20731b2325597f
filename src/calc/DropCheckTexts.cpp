#include "calc/DropCheckTexts.h"

#include "calc/CalculationRequest.h"
#include "calc/VerdictPercent.h"
#include "platform/number/PlatformError.h"

namespace vd {

namespace {

// A value the main window could show; the rounding range or the precision can still refuse one
// that only a trial produced.
std::string Shown(double value, const std::string& precisionText, TNumberFormat format) {
  try {
    return DisplayText(value, precisionText, format);
  } catch (const EPlatformError& error) {
    return error.Message();
  }
}

std::string Percent(double dropFraction, const std::string& precisionText, TNumberFormat format) {
  return Shown(DropPercent(dropFraction), precisionText, format);
}

std::string Labelled(const std::string& label, const TTrial& trial,
                     const std::string& precisionText, const TDropLimit& limit,
                     TNumberFormat format) {
  return label + ": " + TrialText(trial, precisionText, limit, format);
}

std::string ResultsWith(const TDropResults& results, const std::string& precisionText,
                        const std::string& percent, TNumberFormat format) {
  return Shown(results.DropVolts, precisionText, format) + " В, " + percent + " %, ток " +
         Shown(results.LineCurrent, precisionText, format) + " А";
}

}  // namespace

std::string ConnectionText(TConnection connection) {
  switch (connection) {
    case TConnection::ctSinglePhase:
      return "однофазное или двухфазное без рабочего нуля";
    case TConnection::ctTwoPhaseNeutral:
      return "двухфазное с рабочим нулём";
    case TConnection::ctThreePhase:
      return "трёхфазное";
    case TConnection::ctNone:
      break;
  }
  return "не выбрано";
}

std::string MaterialText(int materialIndex) {
  switch (materialIndex) {
    case 0:
      return "медь";
    case 1:
      return "алюминий";
    default:
      return "не выбран";
  }
}

std::string InputsText(const TCheckedRequest& request) {
  std::string text = request.PowerText + " кВт, " + request.VoltageText + " В, " +
                     request.LengthText + " м, " + request.SectionText + " мм², " +
                     MaterialText(request.Inputs.MaterialIndex);
  if (!request.Inputs.AcMode) return text + ", постоянный ток";
  return text + ", cos φ " + request.CosPhiText + ", " + ConnectionText(request.Inputs.Connection);
}

std::string ResultsText(const TDropResults& results, const std::string& precisionText,
                        TNumberFormat format) {
  return ResultsWith(results, precisionText, Percent(results.DropFraction, precisionText, format),
                     format);
}

std::string TrialText(const TTrial& trial, const std::string& precisionText,
                      const TDropLimit& limit, TNumberFormat format) {
  if (trial.Verdict == TVerdict::vdFailed) return "ошибка: " + trial.Error;
  return ResultsWith(
      trial.Results, precisionText,
      VerdictPercentText(trial.Results.DropFraction, trial.Verdict, precisionText, limit, format),
      format);
}

std::string VerdictText(TVerdict verdict, const TDropResults& results,
                        const std::string& precisionText, const TDropLimit& limit,
                        TNumberFormat format) {
  const std::string percent =
      VerdictPercentText(results.DropFraction, verdict, precisionText, limit, format);
  const char* relation =
      verdict == TVerdict::vdWithin ? " % не превышает допустимую " : " % превышает допустимую ";
  return "потеря " + percent + relation + limit.Text(format) + " %";
}

std::string SmallestSectionText(const TSmallestSection& section, const std::string& precisionText,
                                const TDropLimit& limit, TNumberFormat format) {
  const std::string label = section.Trial.Text + " мм²";
  if (section.Found) return Labelled(label, section.Trial, precisionText, limit, format);
  return "ни одно сечение до " + label + " не подходит; при " +
         Labelled(label, section.Trial, precisionText, limit, format);
}

std::string LongestLengthText(const TLongestLength& length, const std::string& precisionText,
                              const TDropLimit& limit, TNumberFormat format) {
  switch (length.Reach) {
    case TLengthReach::lrFound:
      return Labelled(length.Longest.Text + " м", length.Longest, precisionText, limit, format);
    case TLengthReach::lrNone:
      return "нет; даже при " +
             Labelled(length.Next.Text + " м", length.Next, precisionText, limit, format);
    case TLengthReach::lrBeyondCap:
      return "более " + length.Longest.Text + " м; при " +
             Labelled(length.Longest.Text + " м", length.Longest, precisionText, limit, format);
  }
  return {};
}

std::string NextLengthText(const TLongestLength& length, const std::string& precisionText,
                           const TDropLimit& limit, TNumberFormat format) {
  if (length.Reach == TLengthReach::lrNone) return "—";
  if (length.Reach == TLengthReach::lrBeyondCap) return "длиннее не проверялось";
  std::string text = Labelled(length.Next.Text + " м", length.Next, precisionText, limit, format);
  if (length.Next.Verdict == TVerdict::vdExceeds) text += " — превышает";
  return text;
}

std::string LimitRefusalText(TLimitRefusal refusal) {
  if (refusal == TLimitRefusal::lrTooLong) {
    return "Допустимая потеря напряжения должна быть записана не более чем " +
           std::to_string(TDropLimit::kMaxChars) + " знаками";
  }
  return "Допустимая потеря напряжения должна быть больше 0 и меньше 100 %";
}

}  // namespace vd
