// The whole selection of the check window: its verdict, the cross-section list and the length
// search, which the window runs again after every request of the main window.
#include <benchmark/benchmark.h>

#include "calc/DropSelection.h"
#include "platform/number/DecimalSeparator.h"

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

}  // namespace
}  // namespace vd
