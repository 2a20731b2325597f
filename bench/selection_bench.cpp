// The whole selection of the check window: its verdict, the cross-section list and the length
// search, which the window runs again after every request of the main window; with a laying
// chosen, also the heating of the request's section and the sections heating allows.
#include <benchmark/benchmark.h>

#include "calc/DropSelection.h"
#include "platform/number/DecimalSeparator.h"
#include "sizing/CheckWithHeating.h"

namespace vd {
namespace {

void RunCheck(benchmark::State& bench, const TDropInputs& inputs, TVerdict expected) {
  SetDecimalSeparator(U',');
  const TDropLimit limit = *TDropLimit::FromText("5");
  const TDropResults results = ComputeDrop(inputs);
  for (auto _ : bench) {
    benchmark::DoNotOptimize(CheckDrop(inputs, results, limit));
  }
  const TDropCheck check = CheckDrop(inputs, results, limit);
  if (check.Verdict != expected || check.Length.Reach != TLengthReach::lrFound) {
    bench.SkipWithError("unexpected selection");
  }
}

// The README's example: the first section fits, the length search runs in full.
void BM_CheckReadmeExample(benchmark::State& bench) {
  RunCheck(bench, {1, 220, 100, 1.5, 1, 0, TConnection::ctSinglePhase, true}, TVerdict::vdWithin);
}
BENCHMARK(BM_CheckReadmeExample);

// The worst case: no section of the list fits, so all 17 are tried, and the length search too.
void BM_CheckNoSectionFits(benchmark::State& bench) {
  RunCheck(bench, {100, 220, 1000, 1.5, 1, 0, TConnection::ctSinglePhase, true},
           TVerdict::vdExceeds);
}
BENCHMARK(BM_CheckNoSectionFits);

// With heating, as the window runs it: the drop's check and the heating search over the trials.
void RunCheckWithHeating(benchmark::State& bench, const TDropInputs& inputs, const char* laying,
                         bool expectChosen) {
  SetDecimalSeparator(U',');
  const TDropLimit limit = *TDropLimit::FromText("5");
  const TCheckedRequest request{inputs, ComputeDrop(inputs), "", "220", "", "1,5", "1", "2"};
  const THeatingEntry heating = *ReadHeatingTexts({laying, "", "", ""});
  for (auto _ : bench) {
    benchmark::DoNotOptimize(CheckWithHeating(request, limit, heating));
  }
  const TCheckWithHeating check = CheckWithHeating(request, limit, heating);
  if (!check.Heating || check.Heating->Chosen.has_value() != expectChosen) {
    bench.SkipWithError("unexpected selection");
  }
}

// The heavy short run: heating decides 2,5 mm² for two wires in a pipe.
void BM_CheckWithHeatingDecidedByHeating(benchmark::State& bench) {
  RunCheckWithHeating(bench, {5.2f, 220, 10, 1.5, 1, 0, TConnection::ctSinglePhase, true},
                      "2 провода в трубе", true);
}
BENCHMARK(BM_CheckWithHeatingDecidedByHeating);

// The worst case: no section fits the drop, so every trial runs, and wires laid open have a
// figure for every section, so heating looks at each of them too.
void BM_CheckWithHeatingNoSectionFits(benchmark::State& bench) {
  RunCheckWithHeating(bench, {100, 220, 1000, 1.5, 1, 0, TConnection::ctSinglePhase, true},
                      "открыто", false);
}
BENCHMARK(BM_CheckWithHeatingNoSectionFits);

}  // namespace
}  // namespace vd
