// The software extended type per operation, next to the x87 unit where there is one.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/number/DecimalConversion.h"
#include "platform/number/Extended.h"

namespace vd {
namespace {

constexpr std::size_t kOperands = 1024;

template <typename T>
std::vector<T> Operands(std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> magnitude(0.001, 1000.0);
  std::vector<T> values;
  for (std::size_t i = 0; i < kOperands; ++i) values.push_back(T(magnitude(random)) / T(3));
  return values;
}

template <typename T, typename Operation>
void RunBinary(benchmark::State& state, Operation operation) {
  const std::vector<T> a = Operands<T>(1);
  const std::vector<T> b = Operands<T>(2);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(operation(a[i], b[i]));
    i = (i + 1) % kOperands;
  }
}

template <typename T>
void BM_Add(benchmark::State& state) {
  RunBinary<T>(state, [](T x, T y) { return x + y; });
}
template <typename T>
void BM_Multiply(benchmark::State& state) {
  RunBinary<T>(state, [](T x, T y) { return x * y; });
}
template <typename T>
void BM_Divide(benchmark::State& state) {
  RunBinary<T>(state, [](T x, T y) { return x / y; });
}
template <typename T>
void BM_Compare(benchmark::State& state) {
  RunBinary<T>(state, [](T x, T y) { return x < y; });
}

double Narrow(Extended x) { return x.ToDouble(); }
#if LDBL_MANT_DIG == 64
double Narrow(long double x) { return static_cast<double>(x); }
#endif

template <typename T>
void BM_ToDouble(benchmark::State& state) {
  RunBinary<T>(state, [](T x, T) { return Narrow(x); });
}
template <typename T>
void BM_FromDouble(benchmark::State& state) {
  RunBinary<T>(state, [](T x, T) { return T(Narrow(x)); });
}

BENCHMARK_TEMPLATE(BM_Add, Extended);
BENCHMARK_TEMPLATE(BM_Multiply, Extended);
BENCHMARK_TEMPLATE(BM_Divide, Extended);
BENCHMARK_TEMPLATE(BM_Compare, Extended);
BENCHMARK_TEMPLATE(BM_ToDouble, Extended);
BENCHMARK_TEMPLATE(BM_FromDouble, Extended);
#if LDBL_MANT_DIG == 64
BENCHMARK_TEMPLATE(BM_Add, long double);
BENCHMARK_TEMPLATE(BM_Multiply, long double);
BENCHMARK_TEMPLATE(BM_Divide, long double);
BENCHMARK_TEMPLATE(BM_Compare, long double);
BENCHMARK_TEMPLATE(BM_ToDouble, long double);
BENCHMARK_TEMPLATE(BM_FromDouble, long double);
#endif

void BM_FifteenDigits(benchmark::State& state) {
  const Extended value = Extended(10.393700787401576);
  for (auto _ : state) benchmark::DoNotOptimize(RoundToFifteenDigits(value));
}
BENCHMARK(BM_FifteenDigits);

// A text the short exact path cannot take: big-integer arithmetic.
void BM_LongDecimalText(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(DecimalToExtended(false, "10393700787401576378452213", -25));
  }
}
BENCHMARK(BM_LongDecimalText);

}  // namespace
}  // namespace vd
