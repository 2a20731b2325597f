#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/number/NumberFormat.h"
#include "sizing/ExactDecimal.h"
#include "sizing/HeatingNorm.h"

namespace vd {

// Choosing a section by heating and by the protective device (ПУЭ-7, 1.3.1–1.3.10): the
// conductor's permissible current Iz(S) = Iдоп(S) × the temperature factor × the designer's
// correction factor must cover both the design current Iр and the device's rating In, and the
// device must cover the current: Iр ≤ In ≤ Iz. Every comparison is exact: the current as the
// calculation stores it (a double), the rating, the factor and the temperature as the exact
// decimals of their texts, and the norm's integers, with no rounding; a tie is within.

// The ratings a device is proposed from, in amperes.
inline constexpr std::array<int, 25> kDeviceRatings = {
    6,   8,   10,  13,  16,  20,  25,  32,  40,  50,   63,   80,  100,
    125, 160, 200, 250, 315, 400, 500, 630, 800, 1000, 1250, 1600};

// The smallest rating of the series that is not below the current; none above the last.
std::optional<int> ProposedRating(double currentAmperes);

// A laying's words: the Russian one shown and written, the English one also read.
struct TLayingNames {
  std::string_view Russian;  // "3 провода в трубе"
  std::string_view English;  // "3 in pipe"
};
const TLayingNames& LayingNames(TLaying laying) noexcept;
// Every laying in the order a list offers them.
inline constexpr std::array<TLaying, 13> kLayings = {
    TLaying::lyOpen,
    TLaying::lyTwoInPipe,
    TLaying::lyThreeInPipe,
    TLaying::lyFourInPipe,
    TLaying::lyTwoCoreInPipe,
    TLaying::lyThreeCoreInPipe,
    TLaying::lyOneCoreCableInAir,
    TLaying::lyTwoCoreCableInAir,
    TLaying::lyTwoCoreCableInGround,
    TLaying::lyThreeCoreCableInAir,
    TLaying::lyThreeCoreCableInGround,
    TLaying::lyFourCoreCableInAir,
    TLaying::lyFourCoreCableInGround,
};

// What a row or a request says of its conductor's heating besides its section and current.
struct THeatingConditions {
  TConductorMaterial Material = TConductorMaterial::cmCopper;
  TLaying Laying = TLaying::lyOpen;
  std::optional<int> AmbientC;          // none: the table's reference for the laying's medium
  TExactDecimal Derating{1, 0};         // the designer's correction factor, 0 < k ≤ 1
  std::optional<TExactDecimal> Device;  // the chosen rating; none: proposed for the current
};

enum class THeatingVerdict {
  hvWithin,   // Iр ≤ In ≤ Iz
  hvExceeds,  // one of them is not: Reason says which
  hvFault,    // the row's fault: no device can be proposed (a current above the series' last
              // rating), or a medium temperature outside table 1.3.3
};

// The check of one section.
struct THeatingCheck {
  THeatingVerdict Verdict = THeatingVerdict::hvFault;
  std::optional<TNormCurrent> Norm;  // the table's figure; none: a dash or a section not listed
  double PermissibleAmperes = 0;     // Iz, the nearest double to the exact product, when Norm
  TExactDecimal Device;              // In, chosen or proposed, unless hvFault
  bool DeviceProposed = false;
  // Unless within, in the table's words and the format given, the numbers as the main window
  // shows them at the precision given: "ток 23,58 А больше допустимого 19 А", "аппарат 32 А больше
  // допустимого тока 27 А", "аппарат 16 А меньше тока 23,58 А", "нет допустимого тока для 1,5 мм²
  // (табл. 1.3.5, открыто)", in that order of priority; a fault's own reason first of all.
  // HeatingTexts.h holds these and the other texts of heating.
  std::string Reason;
};
THeatingCheck CheckHeating(double currentAmperes, std::size_t sectionIndex,
                           const THeatingConditions& conditions, const std::string& precisionText,
                           TNumberFormat format);

// Whether the section has a figure with Iz(S) ≥ In and Iz(S) ≥ Iр, In being the chosen device or
// the one proposed for the current (none above the series: not admitted): what the search below
// asks of each section, for a caller that searches with other criteria at once.
bool HeatingAdmits(double currentAmperes, std::size_t sectionIndex,
                   const THeatingConditions& conditions);

// The first index of kCrossSections whose section has a figure with Iz(S) ≥ In and Iz(S) ≥ Iр(S),
// where currentAt gives Iр(S), the request's current with that section (none where that trial
// fails, which rules the section out), and In is the chosen device or the one proposed for Iр(S).
// None when no section does (a section past the laying's last figure is never offered).
std::optional<std::size_t> SmallestSectionByHeating(
    const std::function<std::optional<double>(std::size_t)>& currentAt,
    const THeatingConditions& conditions);

// Which criterion decides the section: the one whose own first section is the later (none counts
// as beyond the list's last), both when they are the same.
enum class TDecidingCriterion { dcDrop, dcHeating, dcBoth };
TDecidingCriterion DecidingCriterion(std::optional<std::size_t> byDrop,
                                     std::optional<std::size_t> byHeating) noexcept;
// "потеря", "нагрев", "потеря и нагрев"
std::string_view DecidingCriterionText(TDecidingCriterion criterion) noexcept;

}  // namespace vd
