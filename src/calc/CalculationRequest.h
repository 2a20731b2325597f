#pragma once

#include <string>

#include "calc/CalcState.h"
#include "calc/CalcWindow.h"

namespace vd {

// A calculation request travels: window texts -> Calculate (validation in a fixed order, with
// the missing-comma questions and the refusal boxes) -> ComputeDrop -> state -> the three display
// texts written back through the window. Refusals end with CalcFailed set; platform errors
// (conversion, arithmetic) propagate to the caller, which shows the default error display. Only
// the percent text is guarded: when it cannot be rounded at the chosen number of decimals, the
// request shows its own box and ends normally.

// Validates the inputs and computes; publishes LineCurrent, DropVolts, DropFraction, CalcFailed.
void Calculate(TCalcWindow& window, TCalcState& state);

// "0" + separator + the rest: the missing-comma correction, with the locale's decimal separator.
std::string InsertComma(const std::string& text);

// FloatToStr(RoundTo(value, -StrToInt(precisionText))).
std::string DisplayText(double value, const std::string& precisionText);

// The drop in percent as the result panel shows it before rounding: DropFraction × 100 in
// extended, stored as double.
double DropPercent(double dropFraction);

// The click on the result panel: Calculate, then the three result texts.
void CalculationRequest(TCalcWindow& window, TCalcState& state);

}  // namespace vd
