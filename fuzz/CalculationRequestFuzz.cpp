// A whole calculation request with arbitrary input texts, settings and answers to its questions.
// Whatever the texts, the request ends in one of three ways: a refusal box naming an input, a
// platform error with one of the known messages (shown by the default error display), or the
// three result texts, each a number text. Every box it opens carries one of the known texts.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/CalcState.h"
#include "calc/CalcWindow.h"
#include "calc/CalculationRequest.h"
#include "calc/Messages.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/number/NumberText.h"
#include "platform/number/PlatformError.h"
#include "platform/text/CodePage1251.h"

namespace {

using vd::TInputField;
using vd::TMsgDlgButtons;
using vd::TResultField;

constexpr std::array kRefusals = {vd::kPowerRefusal,      vd::kVoltageRefusal,
                                  vd::kLengthRefusal,     vd::kSectionRefusal,
                                  vd::kCosPhiZeroRefusal, vd::kCosPhiAboveOneRefusal};
constexpr std::array kQuestions = {vd::kPowerCommaQuestion, vd::kVoltageCommaQuestion,
                                   vd::kLengthCommaQuestion, vd::kSectionCommaQuestion,
                                   vd::kCosPhiCommaQuestion};

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& known, std::string_view text) {
  return std::find(known.begin(), known.end(), text) != known.end();
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// An edit holds Unicode text; bytes that are not UTF-8 are taken as typed code page characters.
std::string EditText(std::string bytes) {
  return IsValidUtf8(bytes) ? bytes : vd::DecodeCp1251(bytes);
}

bool IsNumberText(std::string_view text) {
  vd::Extended value;
  return vd::TryStrToFloat(text, value);
}

// The main window without widgets: inputs and answers from the fuzz data, boxes checked as they
// open, results recorded.
class TFuzzWindow : public vd::TCalcWindow {
 public:
  explicit TFuzzWindow(FuzzedDataProvider& data) : data_(data) {}

  std::array<std::string, 5> Inputs;
  int MaterialIndex = 0;
  vd::TConnection Connection = vd::TConnection::ctSinglePhase;
  std::array<std::optional<std::string>, 3> Results;
  bool CurrentShown = false;
  std::string LastBox;
  int Boxes = 0;

  std::string GetInputText(TInputField field) override { return Input(field); }
  void SetInputText(TInputField field, const std::string& text) override { Input(field) = text; }
  float GetInputNumb(TInputField field) override {
    const std::optional<float> value = vd::TextToSingle(Input(field));
    if (!value) Input(field).clear();
    return value.value_or(0.0f);
  }
  void FocusInput(TInputField) override {}
  bool AskAt(const std::string& message, vd::TMsgDlgType, TMsgDlgButtons buttons) override {
    const bool known = buttons == TMsgDlgButtons::mbYesNo
                           ? OneOf(kQuestions, message)
                           : OneOf(kRefusals, message) || message == vd::kPrecisionError;
    if (!known || ++Boxes > 16) std::abort();
    LastBox = message;
    return buttons == TMsgDlgButtons::mbYesNo && data_.ConsumeBool();
  }
  int GetMaterialIndex() override { return MaterialIndex; }
  vd::TConnection GetConnection() override { return Connection; }
  void SetResultText(TResultField field, const std::string& text) override {
    Results[static_cast<std::size_t>(field)] = text;
  }
  void ShowCurrentLabel() override { CurrentShown = true; }

  const std::optional<std::string>& Result(TResultField field) const {
    return Results[static_cast<std::size_t>(field)];
  }

 private:
  std::string& Input(TInputField field) { return Inputs[static_cast<std::size_t>(field)]; }

  FuzzedDataProvider& data_;
};

// A conversion error quotes the text that failed: an input or the precision. The message
// travels as a C string, so a NUL in that text ends it there.
bool IsConversionMessage(const std::string& message, const TFuzzWindow& window,
                         const vd::TCalcState& state) {
  std::vector<std::string> texts(window.Inputs.begin(), window.Inputs.end());
  texts.push_back(state.PrecisionText);
  for (const std::string& text : texts) {
    for (const char* tail :
         {" is not a valid floating point value", " is not a valid integer value"}) {
      const std::string full = "'" + text + "'" + tail;
      if (message == full.substr(0, full.find('\0'))) return true;
    }
  }
  return false;
}

bool IsKnownError(const vd::EPlatformError& error, const TFuzzWindow& window,
                  const vd::TCalcState& state) {
  const std::string message = error.Message();
  switch (error.Kind()) {
    case vd::TErrorKind::ekConvert:
      return IsConversionMessage(message, window, state);
    case vd::TErrorKind::ekZeroDivide:
      return message == "Floating point division by zero";
    case vd::TErrorKind::ekInvalidOp:
      return message == "Invalid floating point operation";
    case vd::TErrorKind::ekOverflow:
      return message == "Floating point overflow";
    default:
      return false;
  }
}

void CheckFinished(const TFuzzWindow& window, const vd::TCalcState& state) {
  const auto& volts = window.Result(TResultField::rfVolts);
  const auto& current = window.Result(TResultField::rfCurrent);
  const auto& percent = window.Result(TResultField::rfPercent);
  if (state.CalcFailed) {
    if (!OneOf(kRefusals, window.LastBox) || volts || current || percent) std::abort();
    return;
  }
  if (!volts || !current || !window.CurrentShown) std::abort();
  if (!IsNumberText(*volts)) std::abort();
  if (!current->starts_with(vd::kCurrentPrefix) ||
      !IsNumberText(std::string_view(*current).substr(vd::kCurrentPrefix.size()))) {
    std::abort();
  }
  if (percent ? !IsNumberText(*percent) : window.LastBox != vd::kPrecisionError) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  vd::SetDecimalSeparator(data.ConsumeBool() ? U',' : U'.');
  TFuzzWindow window(data);
  vd::TCalcState state;
  state.AcMode = data.ConsumeBool();
  state.PrecisionText = EditText(data.ConsumeRandomLengthString(4));
  window.MaterialIndex = data.ConsumeIntegralInRange(0, 1);
  window.Connection = static_cast<vd::TConnection>(data.ConsumeIntegralInRange(0, 2));
  for (std::string& input : window.Inputs) input = EditText(data.ConsumeRandomLengthString(40));

  try {
    vd::CalculationRequest(window, state);
  } catch (const vd::EPlatformError& error) {
    if (!IsKnownError(error, window, state)) std::abort();
    return 0;
  }
  CheckFinished(window, state);
  return 0;
}
