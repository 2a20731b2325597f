#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/CalcWindow.h"
#include "calc/DropCalculation.h"
#include "platform/number/NumberFormat.h"
#include "platform/number/PlatformError.h"

namespace vd {

// One row through the main window's calculation request (CalculationRequest.h), on the row's
// texts: the same validation order, messages, arithmetic and result texts. Where the main window
// would ask about a missing comma, the row fails with the question's words. An input that is no
// number by the table's rule (TableNumber.h) fails the row before the request runs.
struct TRowRequest {
  std::array<std::string, 5> Inputs;  // by TInputField: power, voltage, length, section, cos φ
  bool AcMode = true;
  int MaterialIndex = 0;
  TConnection Connection = TConnection::ctSinglePhase;
  std::string PrecisionText = "2";
  TNumberFormat Format = kTableNumberFormat;  // of the inputs and the result texts
};

struct TRowOutcome {
  bool Computed = false;
  TDropInputs Inputs;    // as the request accepted them, when computed
  TDropResults Results;  // when computed
  // The main window's three result texts.
  struct TTexts {
    std::string Volts;
    std::string Current;  // without the main window's "Iр = "
    // The main window's box message when the percent cannot be rounded at the chosen decimals.
    std::string Percent;
    bool operator==(const TTexts&) const = default;
  } Texts;
  // Unless computed: the refusal, question or platform message on one line, and the input it
  // concerns (none for an arithmetic error of the calculation).
  std::string Error;
  std::optional<TInputField> ErrorField;
  // An arithmetic error of the calculation or of rounding a result (no ErrorField): its kind,
  // and whether the rounding of the volts or the current raised it.
  std::optional<TErrorKind> ArithmeticError;
  bool InRounding = false;
};

TRowOutcome RunRowRequest(const TRowRequest& request);

// A box's message on one line: its line breaks, with the blank that follows them, become a blank.
std::string OneLine(const std::string& message);

}  // namespace vd
