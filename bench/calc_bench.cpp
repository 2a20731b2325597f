#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "calc/CalculationRequest.h"
#include "calc/DropCalculation.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/number/NumberText.h"

namespace vd {
namespace {

// Holds the five texts and the three results, nothing else: what is measured is the request.
class TBenchWindow : public TCalcWindow {
 public:
  std::array<std::string, 5> Inputs{"1", "220", "100", "1,5", "1"};
  std::array<std::string, 3> Results;

  std::string GetInputText(TInputField field) override { return Inputs[Index(field)]; }
  void SetInputText(TInputField field, const std::string& text) override {
    Inputs[Index(field)] = text;
  }
  float GetInputNumb(TInputField field) override {
    return TextToSingle(Inputs[Index(field)]).value_or(0.0f);
  }
  void FocusInput(TInputField) override {}
  bool AskAt(const std::string&, TMsgDlgType, TMsgDlgButtons) override { return false; }
  int GetMaterialIndex() override { return 0; }
  TConnection GetConnection() override { return TConnection::ctSinglePhase; }
  void SetResultText(TResultField field, const std::string& text) override {
    Results[static_cast<int>(field)] = text;
  }
  void ShowCurrentLabel() override {}

 private:
  static int Index(TInputField field) { return static_cast<int>(field); }
};

void BM_ComputeDrop(benchmark::State& bench) {
  TDropInputs inputs{1, 220, 100, 1.5, 1, 0, TConnection::ctSinglePhase, true};
  for (auto _ : bench) {
    benchmark::DoNotOptimize(inputs);
    benchmark::DoNotOptimize(ComputeDrop(inputs));
  }
}
BENCHMARK(BM_ComputeDrop);

void BM_NumberTextRoundTrip(benchmark::State& bench) {
  SetDecimalSeparator(U',');
  const std::string text = "10,393700787401576";
  for (auto _ : bench) {
    benchmark::DoNotOptimize(FloatToStr(StrToFloat(text)));
  }
}
BENCHMARK(BM_NumberTextRoundTrip);

void BM_CalculationRequest(benchmark::State& bench) {
  SetDecimalSeparator(U',');
  TBenchWindow window;
  TCalcState state;
  state.AcMode = true;
  state.PrecisionText = "2";
  for (auto _ : bench) {
    CalculationRequest(window, state);
    benchmark::DoNotOptimize(window.Results);
  }
  if (window.Results[0] != "10,39") bench.SkipWithError("unexpected result text");
}
BENCHMARK(BM_CalculationRequest);

}  // namespace
}  // namespace vd
