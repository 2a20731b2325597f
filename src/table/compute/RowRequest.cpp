#include "table/compute/RowRequest.h"

#include "calc/CalcState.h"
#include "calc/CalculationRequest.h"
#include "calc/Messages.h"
#include "platform/number/PlatformError.h"
#include "table/TableMessages.h"
#include "table/compute/RowWindow.h"
#include "table/compute/TableNumber.h"

namespace vd {

namespace {

void TakeResults(const TRowWindow& window, const TCalcState& state, TRowOutcome& outcome) {
  outcome.Computed = true;
  outcome.Inputs = state.Inputs;
  outcome.Results = {state.LineCurrent, state.DropVolts, state.DropFraction};
  outcome.Texts.Volts = window.Result(TResultField::rfVolts);
  outcome.Texts.Current = window.Result(TResultField::rfCurrent).substr(kCurrentPrefix.size());
  outcome.Texts.Percent =
      window.Message() ? *window.Message() : window.Result(TResultField::rfPercent);
}

// The first input that the request would read and that is no number by the table's rule. The
// main window would read such a text as 0 and then complain of that, or take "-220" and "1e5"
// that its keys could never have typed; cos φ is read for alternating current only.
std::optional<TInputField> FirstNonNumber(const TRowRequest& request) {
  for (std::size_t i = 0; i < request.Inputs.size(); ++i) {
    const auto field = static_cast<TInputField>(i);
    if (field == TInputField::ifCosPhi && !request.AcMode) continue;
    const std::string& text = request.Inputs[i];
    if (!text.empty() && !IsTableNumber(text, request.Format)) return field;
  }
  return std::nullopt;
}

}  // namespace

TRowOutcome RunRowRequest(const TRowRequest& request) {
  TRowOutcome outcome;
  if (const std::optional<TInputField> field = FirstNonNumber(request)) {
    outcome.Error = std::string(kNotANumber);
    outcome.ErrorField = field;
    return outcome;
  }
  TCalcState state;
  state.AcMode = request.AcMode;
  state.PrecisionText = request.PrecisionText;
  // Cleared by a completed calculation only, which tells a refusal from a result.
  state.CalcFailed = true;
  TRowWindow window(request.Inputs, request.MaterialIndex, request.Connection, request.Format);
  try {
    CalculationRequest(window, state, request.Format);
    if (state.CalcFailed) {
      outcome.Error = OneLine(window.Message().value_or(std::string()));
      outcome.ErrorField = window.Focused();
    } else {
      TakeResults(window, state, outcome);
    }
  } catch (const EPlatformError& error) {
    // A text that is no number, or beyond the single range, concerns the input being read; an
    // arithmetic error, or a result that cannot be rounded, concerns the row.
    outcome.Error = error.Message();
    if (state.CalcFailed) outcome.ErrorField = window.LastRead();
    if (outcome.ErrorField) {
      // The platform's English words are the main window's; the table says it in its own.
      if (error.Kind() == TErrorKind::ekOverflow) outcome.Error = std::string(kNumberOutOfRange);
      if (error.Kind() == TErrorKind::ekConvert) outcome.Error = std::string(kNotANumber);
    } else {
      outcome.ArithmeticError = error.Kind();
      outcome.InRounding = !state.CalcFailed;
    }
  }
  // The main window would have waited for the answer before going on: whatever the request did
  // after the question is not the row's.
  if (const auto& question = window.Question()) {
    outcome = TRowOutcome{};
    outcome.Error = OneLine(question->Message);
    outcome.ErrorField = question->Field;
  }
  return outcome;
}

std::string OneLine(const std::string& message) {
  std::string line;
  line.reserve(message.size());
  for (std::size_t i = 0; i < message.size(); ++i) {
    if (message[i] != '\r') {
      line += message[i];
      continue;
    }
    line += ' ';
    if (i + 1 < message.size() && message[i + 1] == ' ') ++i;
  }
  return line;
}

}  // namespace vd
