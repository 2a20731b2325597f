#include "table/compute/SmallestSection.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "platform/number/PlatformError.h"
#include "table/compute/DropSum.h"

namespace vd {

namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The doubles in their order as integers: -0 and +0 neighbours, each finite double one step
// from the next. The same mapping turns a key back into its double.
std::int64_t KeyOf(double value) noexcept {
  std::int64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits < 0 ? bits ^ std::numeric_limits<std::int64_t>::max() : bits;
}

double ValueOf(std::int64_t key) noexcept {
  const std::int64_t bits = key < 0 ? key ^ std::numeric_limits<std::int64_t>::max() : key;
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Key arithmetic in unsigned steps: the keys of all finite doubles span more than the signed
// range.
std::uint64_t Gap(std::int64_t from, std::int64_t to) noexcept {
  return static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
}

std::int64_t Moved(std::int64_t key, std::uint64_t up) noexcept {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(key) + up);
}

std::int64_t MovedDown(std::int64_t key, std::uint64_t down) noexcept {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(key) - down);
}

// The last key of [low, high] for which holds() is true, holds() being true up to some key and
// false beyond it; low - 1 when it holds nowhere. The search starts from a guess near the answer
// and widens its steps from there, so that a guess a few units off costs a few trials.
template <class Holds>
std::int64_t LastHolding(std::int64_t low, std::int64_t high, std::int64_t guess, Holds holds) {
  guess = std::min(std::max(guess, low), high);
  std::int64_t yes = low - 1;  // known to hold, or below the range
  std::int64_t no = high + 1;  // known not to hold, or above the range
  std::uint64_t step = 1;
  if (holds(ValueOf(guess))) {
    yes = guess;
    while (step <= Gap(yes, high)) {
      if (!holds(ValueOf(Moved(yes, step)))) {
        no = Moved(yes, step);
        break;
      }
      yes = Moved(yes, step);
      step *= 2;
    }
  } else {
    no = guess;
    while (step <= Gap(low, no)) {
      if (holds(ValueOf(MovedDown(no, step)))) {
        yes = MovedDown(no, step);
        break;
      }
      no = MovedDown(no, step);
      step *= 2;
    }
  }
  while (Gap(yes, no) > 1) {
    const std::int64_t middle = Moved(yes, Gap(yes, no) / 2);
    (holds(ValueOf(middle)) ? yes : no) = middle;
  }
  return yes;
}

// The table's addition, with a sum beyond the double range taken as the infinity on its side,
// which no limit admits: so the addition stays monotonic over every double.
double Added(double above, double own) {
  try {
    return AddDrop(above, own);
  } catch (const EPlatformError&) {
    return above + own > 0 ? kInfinity : -kInfinity;
  }
}

// The drops above a row with its own fraction whose sums lie in [low, high].
TSumRange AboveRange(double own, double low, double high) {
  const std::int64_t first = KeyOf(-kMax);
  const std::int64_t last = KeyOf(kMax);
  const auto guess = [](double value) { return KeyOf(std::min(std::max(value, -kMax), kMax)); };
  const std::int64_t top = LastHolding(first, last, guess(high - own),
                                       [&](double above) { return Added(above, own) <= high; });
  const std::int64_t belowBottom = LastHolding(
      first, last, guess(low - own), [&](double above) { return Added(above, own) < low; });
  if (belowBottom >= top) return {true, 0, 0};
  return {false, ValueOf(belowBottom + 1), ValueOf(top)};
}

// The largest drop a limit admits: it admits every drop up to it and none above.
double HighestAdmitted(const TDropLimit& limit) {
  return ValueOf(LastHolding(KeyOf(0.0), KeyOf(kMax), KeyOf(0.0),
                             [&](double sum) { return limit.Admits(sum); }));
}

}  // namespace

TRangeFinder::TRangeFinder(const TRowsBelow& rows) : rows_(rows) {}

TRangeFinder::~TRangeFinder() = default;

TSumRange TRangeFinder::RangeOf(int row, const std::function<const TSumRange&(int)>& rangeOf) {
  TSumRange range{false, -kMax, kMax};
  for (const int child : rows_.Children(row)) {
    const double* own = rows_.Fraction(child);
    if (own == nullptr) continue;
    const TSumRange& below = rangeOf(child);
    const double high = std::min(below.High, Highest(rows_.Limit(child)));
    if (below.Empty || high < below.Low) return {true, 0, 0};
    const TSumRange above = AboveRange(*own, below.Low, high);
    if (above.Empty) return above;
    range.Low = std::max(range.Low, above.Low);
    range.High = std::min(range.High, above.High);
    if (range.Low > range.High) return {true, 0, 0};
  }
  return range;
}

double TRangeFinder::Highest(const TDropLimit& limit) {
  const auto [found, added] = highest_.try_emplace(&limit, 0.0);
  if (added) found->second = HighestAdmitted(limit);
  return found->second;
}

std::vector<TSumRange> RangesBelow(const TRowsBelow& rows, std::span<const int> order) {
  std::vector<TSumRange> ranges(order.size());
  TRangeFinder finder(rows);
  const auto rangeOf = [&](int row) -> const TSumRange& {
    return ranges[static_cast<std::size_t>(row)];
  };
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    ranges[static_cast<std::size_t>(*it)] = finder.RangeOf(*it, rangeOf);
  }
  return ranges;
}

TSectionTrials::TSectionTrials(const TDropInputs& inputs, TNumberFormat format)
    : inputs_(inputs), format_(format) {}

TSectionTrials::~TSectionTrials() = default;

const TTrial& TSectionTrials::At(std::size_t index) {
  std::optional<TTrial>& trial = trials_[index];
  if (!trial) {
    // The trial's own verdict compares its drop alone; the limit given is never used.
    static const TDropLimit kAny = *TDropLimit::FromText("99", kTableNumberFormat);
    trial = TrySection(inputs_, kCrossSections[index], kAny, format_);
  }
  return *trial;
}

bool SumKeepsWithin(double above, double own, const TDropLimit& limit, const TSumRange& below) {
  if (below.Empty) return false;
  try {
    const double sum = AddDrop(above, own);
    return limit.Admits(sum) && below.Holds(sum);
  } catch (const EPlatformError&) {
    return false;
  }
}

bool KeepsDropsWithin(const TRowsBelow& rows, int row, TSectionTrials& trials, std::size_t index,
                      double above, const TSumRange& below) {
  if (below.Empty) return false;
  const TTrial& trial = trials.At(index);
  if (trial.Verdict == TVerdict::vdFailed) return false;
  return SumKeepsWithin(above, trial.Results.DropFraction, rows.Limit(row), below);
}

std::optional<std::size_t> SmallestSectionByDrop(const TRowsBelow& rows, int row,
                                                 TSectionTrials& trials, double above,
                                                 const TSumRange& below) {
  if (below.Empty) return std::nullopt;
  for (std::size_t index = 0; index < kCrossSections.size(); ++index) {
    if (KeepsDropsWithin(rows, row, trials, index, above, below)) return index;
  }
  return std::nullopt;
}

}  // namespace vd
