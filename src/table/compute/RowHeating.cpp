#include "table/compute/RowHeating.h"

#include <cstdint>

#include "calc/CrossSections.h"
#include "table/TableMessages.h"
#include "table/compute/RowWords.h"
#include "table/compute/TableNumber.h"

namespace vd {

namespace {

constexpr int kLowestAmbientC = -5;
constexpr int kHighestAmbientC = 50;

// 0 < k ≤ 1, exactly: Units ≤ 10^Scale. A decimal that holds past 10^18 units has more than
// eighteen decimals, so its Units, an int64, is below 10^Scale whatever they are.
bool IsDerating(const TExactDecimal& factor) noexcept {
  if (factor.Units <= 0) return false;
  std::int64_t one = 1;
  for (int i = 0; i < factor.Scale; ++i) {
    if (one > INT64_MAX / 10) return true;
    one *= 10;
  }
  return factor.Units <= one;
}

TRowHeatingTexts Fault(TTableColumn column, std::string_view message) {
  TRowHeatingTexts texts;
  texts.FaultColumn = column;
  texts.Fault = std::string(message);
  return texts;
}

}  // namespace

THeatingCheck CheckOwnSection(double currentAmperes, std::size_t sectionIndex,
                              std::string_view sectionText, const THeatingConditions& conditions,
                              const std::string& precisionText, TNumberFormat format) {
  THeatingCheck check =
      CheckHeating(currentAmperes, sectionIndex, conditions, precisionText, format);
  if (sectionIndex >= kCrossSections.size() && check.Verdict == THeatingVerdict::hvExceeds) {
    check.Reason = "нет допустимого тока для " + std::string(sectionText) +
                   " мм², такого сечения нет в табл. " +
                   std::string(NormTableNumber(conditions.Material, conditions.Laying));
  }
  return check;
}

std::optional<int> ReadTableAmbient(std::string_view text) {
  if (!IsTableTemperature(text)) return std::nullopt;
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  int value = 0;
  for (const char c : text) {
    value = value * 10 + (c - '0');
    // Past the range already: the digits that follow cannot bring it back.
    if (value > kHighestAmbientC) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < kLowestAmbientC) return std::nullopt;
  return value;
}

TRowHeatingTexts ReadRowHeating(const TSectionRow& row, TConductorMaterial material,
                                std::optional<TLaying> defaultLaying,
                                std::optional<int> defaultAmbientC, TNumberFormat format) {
  using C = TTableColumn;
  THeatingConditions conditions;
  conditions.Material = material;
  std::optional<TLaying> laying = defaultLaying;
  if (const std::string& text = row.Text(C::tcLaying); !text.empty()) {
    laying = ReadLaying(text);
    if (!laying) return Fault(C::tcLaying, kUnknownLaying);
  }
  conditions.AmbientC = defaultAmbientC;
  if (const std::string& text = row.Text(C::tcAmbient); !text.empty()) {
    conditions.AmbientC = ReadTableAmbient(text);
    if (!conditions.AmbientC) return Fault(C::tcAmbient, kBadAmbient);
  }
  if (const std::string& text = row.Text(C::tcDerating); !text.empty()) {
    const std::optional<TExactDecimal> factor = ReadExactDecimal(text, format);
    if (!factor || !IsDerating(*factor)) return Fault(C::tcDerating, kBadDerating);
    conditions.Derating = *factor;
  }
  if (const std::string& text = row.Text(C::tcDevice); !text.empty()) {
    conditions.Device = ReadExactDecimal(text, format);
    if (!conditions.Device || conditions.Device->Units <= 0) return Fault(C::tcDevice, kBadDevice);
  }
  TRowHeatingTexts texts;
  if (laying) {
    conditions.Laying = *laying;
    texts.Conditions = conditions;
  }
  return texts;
}

}  // namespace vd
