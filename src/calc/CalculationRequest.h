#pragma once

#include <string>

#include "calc/CalcState.h"
#include "calc/CalcWindow.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/number/NumberFormat.h"

namespace vd {

// A calculation request travels: window texts -> Calculate (validation in a fixed order, with
// the missing-comma questions and the refusal boxes) -> ComputeDrop -> state -> the three display
// texts written back through the window. Refusals end with CalcFailed set; platform errors
// (conversion, arithmetic) propagate to the caller, which shows the default error display. Only
// the percent text is guarded: when it cannot be rounded at the chosen number of decimals, the
// request shows its own box and ends normally. Texts are read and written in the format given;
// the main window gives none and has the user's.

// Validates the inputs and computes; publishes LineCurrent, DropVolts, DropFraction, CalcFailed.
void Calculate(TCalcWindow& window, TCalcState& state, TNumberFormat format = UserNumberFormat());

// "0" + separator + the rest: the missing-comma correction, with the format's decimal separator.
std::string InsertComma(const std::string& text, TNumberFormat format = UserNumberFormat());

// FloatToStr(RoundTo(value, -StrToInt(precisionText))).
std::string DisplayText(double value, const std::string& precisionText,
                        TNumberFormat format = UserNumberFormat());

// The drop in percent as the result panel shows it before rounding: DropFraction × 100 in
// extended, stored as double.
double DropPercent(double dropFraction);

// The click on the result panel: Calculate, then the three result texts.
void CalculationRequest(TCalcWindow& window, TCalcState& state,
                        TNumberFormat format = UserNumberFormat());

}  // namespace vd
