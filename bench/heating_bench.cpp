// The rule of heating on its own: one section's check with its texts, and the smallest section
// by heating of a row whose current is known (the trials' own cost is the selection's).
#include <benchmark/benchmark.h>

#include <optional>

#include "sizing/HeatingRule.h"

namespace {

vd::THeatingConditions Conditions(std::optional<vd::TExactDecimal> device) {
  vd::THeatingConditions conditions;
  conditions.Laying = vd::TLaying::lyThreeInPipe;
  conditions.AmbientC = 35;
  conditions.Derating = {85, 2};
  conditions.Device = device;
  return conditions;
}

void BM_CheckHeatingWithin(benchmark::State& state) {
  const vd::THeatingConditions conditions = Conditions(std::nullopt);
  for (auto _ : state) {
    benchmark::DoNotOptimize(vd::CheckHeating(23.58, 3, conditions, "2", vd::kTableNumberFormat));
  }
}
BENCHMARK(BM_CheckHeatingWithin);

void BM_CheckHeatingExceeds(benchmark::State& state) {
  const vd::THeatingConditions conditions = Conditions(vd::TExactDecimal{32, 0});
  for (auto _ : state) {
    benchmark::DoNotOptimize(vd::CheckHeating(23.58, 1, conditions, "2", vd::kTableNumberFormat));
  }
}
BENCHMARK(BM_CheckHeatingExceeds);

// 240 A in three wires in a pipe: every section is tried up to the last figure and none will do.
void BM_SmallestSectionByHeatingNone(benchmark::State& state) {
  const vd::THeatingConditions conditions = Conditions(std::nullopt);
  const auto currentAt = [](std::size_t) -> std::optional<double> { return 240.0; };
  for (auto _ : state) {
    benchmark::DoNotOptimize(vd::SmallestSectionByHeating(currentAt, conditions));
  }
}
BENCHMARK(BM_SmallestSectionByHeatingNone);

}  // namespace
