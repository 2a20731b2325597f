#include "calc/CalculationRequest.h"

#include <optional>
#include <string_view>

#include "calc/Messages.h"
#include "platform/number/FloatMath.h"
#include "platform/number/NumberText.h"
#include "platform/number/PlatformError.h"
#include "platform/text/Utf8.h"

namespace vd {

namespace {

// Power and voltage take the focus before their box opens, so the user sees which input is meant
// while reading it; the other three get it when the box is closed.
enum class TRefusalOrder { roFocusFirst, roMessageFirst };

struct TFieldTexts {
  TInputField Field;
  TRefusalOrder Order;
  std::string_view Refusal;
  std::string_view Question;
  TMsgDlgType QuestionType;
};

constexpr TFieldTexts kPower{TInputField::ifPower, TRefusalOrder::roFocusFirst, kPowerRefusal,
                             kPowerCommaQuestion, TMsgDlgType::mtWarning};
constexpr TFieldTexts kVoltage{TInputField::ifVoltage, TRefusalOrder::roFocusFirst, kVoltageRefusal,
                               kVoltageCommaQuestion, TMsgDlgType::mtWarning};
constexpr TFieldTexts kLength{TInputField::ifLength, TRefusalOrder::roMessageFirst, kLengthRefusal,
                              kLengthCommaQuestion, TMsgDlgType::mtWarning};
constexpr TFieldTexts kSection{TInputField::ifSection, TRefusalOrder::roMessageFirst,
                               kSectionRefusal, kSectionCommaQuestion, TMsgDlgType::mtWarning};
constexpr TFieldTexts kCosPhi{TInputField::ifCosPhi, TRefusalOrder::roMessageFirst,
                              kCosPhiZeroRefusal, kCosPhiCommaQuestion, TMsgDlgType::mtError};

void Refuse(TCalcWindow& window, TCalcState& state, const TFieldTexts& input,
            std::string_view message) {
  if (input.Order == TRefusalOrder::roFocusFirst) window.FocusInput(input.Field);
  window.AskAt(std::string(message), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
  state.CalcFailed = true;
  if (input.Order == TRefusalOrder::roMessageFirst) window.FocusInput(input.Field);
}

// A leading 0 not followed by the separator: "05" was probably meant as "0,5".
bool LacksComma(const std::string& text, TNumberFormat format) {
  if (text.empty() || text[0] != '0') return false;
  std::size_t pos = 1;
  return pos == text.size() || NextCodePoint(text, pos) != format.Separator;
}

void CheckMissingComma(TCalcWindow& window, const TFieldTexts& input, TNumberFormat format) {
  const std::string text = window.GetInputText(input.Field);
  if (!LacksComma(text, format)) return;
  if (window.AskAt(std::string(input.Question), input.QuestionType, TMsgDlgButtons::mbYesNo)) {
    window.SetInputText(input.Field, InsertComma(text, format));
  }
}

// Only the exact text "0" is refused; "00" and "0,0" go on and fail in the arithmetic.
bool IsEmptyOrZeroText(const std::string& text) { return text.empty() || text == "0"; }

double ReadDouble(TCalcWindow& window, TInputField field, TNumberFormat format) {
  return StoreDouble(StrToFloat(window.GetInputText(field), format));
}

// The inputs in their fixed order; nullopt after a refusal, which has already been shown.
std::optional<TDropInputs> ReadInputs(TCalcWindow& window, TCalcState& state,
                                      TNumberFormat format) {
  using F = TInputField;
  TDropInputs in;

  if (!(window.GetInputNumb(F::ifPower) > 0)) {
    Refuse(window, state, kPower, kPowerRefusal);
    return std::nullopt;
  }
  CheckMissingComma(window, kPower, format);
  in.Power = window.GetInputNumb(F::ifPower);

  if (IsEmptyOrZeroText(window.GetInputText(F::ifVoltage))) {
    Refuse(window, state, kVoltage, kVoltageRefusal);
    return std::nullopt;
  }
  CheckMissingComma(window, kVoltage, format);
  in.Voltage = ReadDouble(window, F::ifVoltage, format);

  if (window.GetInputNumb(F::ifLength) == 0) {
    Refuse(window, state, kLength, kLengthRefusal);
    return std::nullopt;
  }
  CheckMissingComma(window, kLength, format);
  in.Length = window.GetInputNumb(F::ifLength);

  if (IsEmptyOrZeroText(window.GetInputText(F::ifSection))) {
    Refuse(window, state, kSection, kSectionRefusal);
    return std::nullopt;
  }
  CheckMissingComma(window, kSection, format);
  in.Section = ReadDouble(window, F::ifSection, format);

  in.AcMode = state.AcMode;
  if (state.AcMode) {
    if (!(window.GetInputNumb(F::ifCosPhi) > 0)) {
      Refuse(window, state, kCosPhi, kCosPhiZeroRefusal);
      return std::nullopt;
    }
    CheckMissingComma(window, kCosPhi, format);
    // Tested on the corrected text: "05" answered No is 5, and refused here.
    if (window.GetInputNumb(F::ifCosPhi) > 1) {
      Refuse(window, state, kCosPhi, kCosPhiAboveOneRefusal);
      return std::nullopt;
    }
    in.CosPhi = window.GetInputNumb(F::ifCosPhi);
  }

  in.MaterialIndex = window.GetMaterialIndex();
  if (state.AcMode) in.Connection = window.GetConnection();
  return in;
}

}  // namespace

void Calculate(TCalcWindow& window, TCalcState& state, TNumberFormat format) {
  state.DropVolts = 0;
  state.DropFraction = 0;
  const std::optional<TDropInputs> inputs = ReadInputs(window, state, format);
  if (!inputs) return;
  const TDropResults results = ComputeDrop(*inputs);
  state.LineCurrent = results.LineCurrent;
  state.DropVolts = results.DropVolts;
  state.DropFraction = results.DropFraction;
  state.Inputs = *inputs;
  state.CalcFailed = false;
}

std::string InsertComma(const std::string& text, TNumberFormat format) {
  const std::string_view first = FirstCharacter(text);
  std::string corrected;
  corrected.reserve(text.size() + 1);
  corrected.append(first);
  // The separator of the user's locale, not a literal comma: under a full stop a comma would make
  // the corrected text no number, which reads as 0 in a numeric edit and gives a silent wrong
  // drop for the length.
  AppendUtf8(corrected, format.Separator);
  corrected.append(text, first.size());
  return corrected;
}

std::string DisplayText(double value, const std::string& precisionText, TNumberFormat format) {
  const int decimals = StrToInt(precisionText);
  // Negated through 64 bits: the lowest int wraps onto itself instead of overflowing.
  const int digit = static_cast<int>(-static_cast<long long>(decimals));
  return FloatToStr(RoundTo(value, digit), format);
}

double DropPercent(double dropFraction) { return StoreDouble(Extended{dropFraction} * 100); }

void CalculationRequest(TCalcWindow& window, TCalcState& state, TNumberFormat format) {
  Calculate(window, state, format);
  if (state.CalcFailed) return;

  // Unguarded: an error here reaches the default error display, and what was written stays.
  window.SetResultText(TResultField::rfVolts,
                       DisplayText(state.DropVolts, state.PrecisionText, format));
  window.ShowCurrentLabel();
  window.SetResultText(
      TResultField::rfCurrent,
      std::string(kCurrentPrefix) + DisplayText(state.LineCurrent, state.PrecisionText, format));

  // The percent can exceed the 64-bit rounding range where the two others do not; that is
  // reported as a precision the user chose too high.
  try {
    window.SetResultText(TResultField::rfPercent,
                         DisplayText(DropPercent(state.DropFraction), state.PrecisionText, format));
  } catch (const EPlatformError&) {
    window.AskAt(std::string(kPrecisionError), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
  }
}

}  // namespace vd
