#include "sizing/HeatingRule.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <string>
#include <utility>

#include "calc/CrossSections.h"
#include "sizing/ExactQuantity.h"
#include "sizing/HeatingTexts.h"

namespace vd {

namespace {

// Table 1.3.3's factor for the conditions' medium; none for a temperature outside the table.
std::optional<int> TemperatureHundredths(const THeatingConditions& conditions) {
  const TMedium medium = LayingMedium(conditions.Laying);
  return TemperatureFactorHundredths(medium,
                                     conditions.AmbientC.value_or(ReferenceTemperatureC(medium)));
}

// Iz = Iдоп × the four-core factor × the temperature factor × the correction factor, exactly:
// the two factors in hundredths make 10^−4 beside the correction factor's own scale. The
// integers' product is below 2^24 and the correction factor's units below 2^63, within the
// quantity's 128 bits.
TExactQuantity PermissibleQuantity(const TNormCurrent& norm, int temperatureHundredths,
                                   TExactDecimal derating) {
  const auto normHundredths = static_cast<std::uint64_t>(norm.CentiAmperes());
  const auto factors = normHundredths * static_cast<std::uint64_t>(temperatureHundredths);
  TExactQuantity quantity = Times(ExactOf(derating), factors);
  quantity.TwoExponent -= 4;
  quantity.FiveExponent -= 4;
  return quantity;
}

// In: the chosen rating, or the one proposed for the current; none above the series. A current
// that is no finite number (the stores never let one through) has none either, so that no
// comparison is asked of it.
std::optional<TExactDecimal> DeviceFor(double currentAmperes,
                                       const THeatingConditions& conditions) {
  if (!std::isfinite(currentAmperes)) return std::nullopt;
  if (conditions.Device) return conditions.Device;
  if (const std::optional<int> rating = ProposedRating(currentAmperes)) {
    return TExactDecimal{*rating, 0};
  }
  return std::nullopt;
}

bool Exceeds(const TExactQuantity& a, const TExactQuantity& b) {
  return CompareExactly(a, b) == std::strong_ordering::greater;
}

// The reason a section with a figure exceeds, in the order of priority; empty when within.
std::string ExceedingReason(double currentAmperes, const THeatingCheck& check,
                            const TExactQuantity& permissible, const std::string& precisionText,
                            TNumberFormat format) {
  const TExactQuantity current = ExactOf(currentAmperes);
  const TExactQuantity device = ExactOf(check.Device);
  if (Exceeds(current, permissible)) {
    return CurrentAbovePermissibleText(currentAmperes, check, precisionText, format);
  }
  if (Exceeds(current, device)) {
    return DeviceBelowCurrentText(currentAmperes, check, precisionText, format);
  }
  if (Exceeds(device, permissible)) {
    return DeviceAbovePermissibleText(check, precisionText, format);
  }
  return {};
}

THeatingCheck Fault(THeatingCheck check, std::string reason) {
  check.Verdict = THeatingVerdict::hvFault;
  check.Reason = std::move(reason);
  return check;
}

}  // namespace

std::optional<int> ProposedRating(double currentAmperes) {
  // Every rating is an exact double, so the double comparison is the exact one.
  for (const int rating : kDeviceRatings) {
    if (currentAmperes <= rating) return rating;
  }
  return std::nullopt;
}

const TLayingNames& LayingNames(TLaying laying) noexcept {
  static constexpr std::array<TLayingNames, kLayings.size()> kNames = {{
      {"открыто", "open"},
      {"2 провода в трубе", "2 in pipe"},
      {"3 провода в трубе", "3 in pipe"},
      {"4 провода в трубе", "4 in pipe"},
      {"двухжильный в трубе", "2-core in pipe"},
      {"трехжильный в трубе", "3-core in pipe"},
      {"кабель одножильный в воздухе", "1-core cable in air"},
      {"кабель двухжильный в воздухе", "2-core cable in air"},
      {"кабель двухжильный в земле", "2-core cable in ground"},
      {"кабель трехжильный в воздухе", "3-core cable in air"},
      {"кабель трехжильный в земле", "3-core cable in ground"},
      {"кабель четырехжильный в воздухе", "4-core cable in air"},
      {"кабель четырехжильный в земле", "4-core cable in ground"},
  }};
  return kNames[static_cast<std::size_t>(laying)];
}

THeatingCheck CheckHeating(double currentAmperes, std::size_t sectionIndex,
                           const THeatingConditions& conditions, const std::string& precisionText,
                           TNumberFormat format) {
  THeatingCheck check;
  // Outside table 1.3.3 no figure can be corrected: no Iz to show.
  const std::optional<int> temperature = TemperatureHundredths(conditions);
  if (!temperature) return Fault(check, AmbientOutsideTableText(conditions));
  check.Norm = PermissibleCurrent(conditions.Material, conditions.Laying, sectionIndex);
  std::optional<TExactQuantity> permissible;
  if (check.Norm) {
    permissible = PermissibleQuantity(*check.Norm, *temperature, conditions.Derating);
    check.PermissibleAmperes = NearestDouble(*permissible);
  }
  const std::optional<TExactDecimal> device = DeviceFor(currentAmperes, conditions);
  if (!device) return Fault(check, NoRatingText(currentAmperes, precisionText, format));
  check.Device = *device;
  check.DeviceProposed = !conditions.Device;
  check.Reason = permissible
                     ? ExceedingReason(currentAmperes, check, *permissible, precisionText, format)
                     : NoFigureText(sectionIndex, conditions);
  check.Verdict = check.Reason.empty() ? THeatingVerdict::hvWithin : THeatingVerdict::hvExceeds;
  return check;
}

bool HeatingAdmits(double currentAmperes, std::size_t sectionIndex,
                   const THeatingConditions& conditions) {
  const std::optional<TNormCurrent> norm =
      PermissibleCurrent(conditions.Material, conditions.Laying, sectionIndex);
  const std::optional<int> temperature = TemperatureHundredths(conditions);
  const std::optional<TExactDecimal> device = DeviceFor(currentAmperes, conditions);
  if (!norm || !temperature || !device) return false;
  const TExactQuantity permissible = PermissibleQuantity(*norm, *temperature, conditions.Derating);
  return !Exceeds(ExactOf(*device), permissible) && !Exceeds(ExactOf(currentAmperes), permissible);
}

std::optional<std::size_t> SmallestSectionByHeating(
    const std::function<std::optional<double>(std::size_t)>& currentAt,
    const THeatingConditions& conditions) {
  for (std::size_t i = 0; i < kCrossSections.size(); ++i) {
    // Only a section with a figure is worth a trial.
    if (!PermissibleCurrent(conditions.Material, conditions.Laying, i)) continue;
    const std::optional<double> current = currentAt(i);
    if (current && HeatingAdmits(*current, i, conditions)) return i;
  }
  return std::nullopt;
}

TDecidingCriterion DecidingCriterion(std::optional<std::size_t> byDrop,
                                     std::optional<std::size_t> byHeating) noexcept {
  // None is beyond every index.
  const std::size_t drop = byDrop.value_or(kCrossSections.size());
  const std::size_t heating = byHeating.value_or(kCrossSections.size());
  if (drop == heating) return TDecidingCriterion::dcBoth;
  return drop > heating ? TDecidingCriterion::dcDrop : TDecidingCriterion::dcHeating;
}

std::string_view DecidingCriterionText(TDecidingCriterion criterion) noexcept {
  switch (criterion) {
    case TDecidingCriterion::dcDrop:
      return "потеря";
    case TDecidingCriterion::dcHeating:
      return "нагрев";
    case TDecidingCriterion::dcBoth:
      break;
  }
  return "потеря и нагрев";
}

}  // namespace vd
