/*
 * Builds the Russian phrases that report a heating check, the norm figures behind it and the
 * outcome of a section search. No state is kept: each function assembles a new string from its
 * arguments, with doubles going through AmperesText and exact decimals through ExactDecimalText.
 * CheckHeating calls the reason builders before it sets the verdict, so they rely only on the
 * norm, permissible current and device it has filled by then. HeatingCheckText works on the
 * finished check and quotes its Reason instead of deriving it again.
 */
#include "sizing/HeatingTexts.h"

#include "calc/CalculationRequest.h"
#include "calc/CrossSections.h"
#include "platform/number/PlatformError.h"
#include "sizing/ExactQuantity.h"

namespace vd {

namespace {

// A figure of table 1.3.3 or the four-core factor, in the format: "0,87".
std::string HundredthsText(int hundredths, TNumberFormat format) {
  return ExactDecimalText({hundredths, 2}, format);
}

// Compares by value, not by digits, so 1000 units at scale 3 count as one just as 1 at scale 0
// does.
bool IsOne(TExactDecimal value) {
  return CompareExactly(ExactOf(value), ExactOf(TExactDecimal{1, 0})) == 0;
}

// The three-core column times the factor of the note under table 1.3.7.
std::string FourCoreText(TConductorMaterial material, TNumberFormat format) {
  std::string text = "трехжильный × " + HundredthsText(kFourCoreFactorHundredths, format);
  if (material == TConductorMaterial::cmCopper) text += " по аналогии";
  return text;
}

std::string TableAndLayingText(const THeatingConditions& conditions) {
  return "табл. " + std::string(NormTableNumber(conditions.Material, conditions.Laying)) + ", " +
         std::string(LayingNames(conditions.Laying).Russian);
}

// Both callers run only after a figure was found; without Norm, PermissibleAmperes is just its
// default 0.
std::string PermissibleText(const THeatingCheck& check, const std::string& precisionText,
                            TNumberFormat format) {
  std::string text = AmperesText(check.PermissibleAmperes, precisionText, format) + " А";
  if (check.Norm) text += AnalogyNoteText(*check.Norm, format);
  return text;
}

}  // namespace

std::string_view HeatingVerdictText(THeatingVerdict verdict) noexcept {
  switch (verdict) {
    case THeatingVerdict::hvWithin:
      return kHeatingWithinText;
    case THeatingVerdict::hvExceeds:
      return kHeatingExceedsText;
    case THeatingVerdict::hvFault:
      // Leaves the switch for the shared return below, so a value outside the enumeration also
      // reads as a fault.
      break;
  }
  return kHeatingFaultText;
}

// A failed formatting puts the error's message in the number's place, so the sentence around it is
// still completed; exceptions of other types pass through.
std::string AmperesText(double amperes, const std::string& precisionText, TNumberFormat format) {
  try {
    return DisplayText(amperes, precisionText, format);
  } catch (const EPlatformError& error) {
    return error.Message();
  }
}

std::string DeviceText(TExactDecimal device, TNumberFormat format) {
  return ExactDecimalText(device, format);
}

// An absent index and one past the list give the same word; the bound is tested before the list is
// indexed.
std::string SectionText(std::optional<std::size_t> sectionIndex) {
  if (!sectionIndex || *sectionIndex >= kCrossSections.size()) return "нет";
  return std::string(kCrossSections[*sectionIndex]) + " мм²";
}

std::string TemperatureText(int celsius) {
  if (celsius == 0) return "0 °C";
  // Through 64 bits: the lowest int has no positive counterpart.
  const long long magnitude = celsius < 0 ? -static_cast<long long>(celsius) : celsius;
  // Prints U+2212, which ReadAmbientC refuses, so a negative temperature shown here cannot be read
  // back as input.
  return (celsius < 0 ? "−" : "+") + std::to_string(magnitude) + " °C";
}

std::string NormSourceText(const THeatingConditions& conditions, TNumberFormat format) {
  std::string text = TableAndLayingText(conditions);
  if (IsFourCoreCable(conditions.Laying)) text += ": " + FourCoreText(conditions.Material, format);
  if (conditions.AmbientC) {
    const std::optional<int> factor =
        TemperatureFactorHundredths(LayingMedium(conditions.Laying), *conditions.AmbientC);
    // A factor of 100 is left out, and it covers more than the reference itself: in air 21 to 25
    // °C all round up to the +25 column. At 32 °C the +35 column applies, giving "; среда +32 °C ×
    // 0,87".
    if (factor && *factor != 100) {
      text += "; среда " + TemperatureText(*conditions.AmbientC) + " × " +
              HundredthsText(*factor, format);
    }
  }
  if (!IsOne(conditions.Derating)) {
    text += "; поправка × " + ExactDecimalText(conditions.Derating, format);
  }
  return text;
}

std::string AnalogyNoteText(const TNormCurrent& norm, TNumberFormat format) {
  // Copper and its table can be fixed below because PermissibleCurrent sets this flag only for
  // copper four-core cables. The leading space lets the note follow the unit directly.
  if (!norm.FactorByAnalogy) return {};
  return " (табл. 1.3.6, " + FourCoreText(TConductorMaterial::cmCopper, format) + ")";
}

std::string AmbientOutsideTableText(const THeatingConditions& conditions) {
  // The 0 is only a fallback: with no temperature given the check uses the medium's reference, 25
  // or 15 °C, which lies inside the table.
  return "температура среды " + TemperatureText(conditions.AmbientC.value_or(0)) +
         " вне табл. 1.3.3 (от −5 до +50 °C)";
}

std::string NoRatingText(double currentAmperes, const std::string& precisionText,
                         TNumberFormat format) {
  // The limit is taken from the end of the series, now 1600, so the ratings must stay in ascending
  // order.
  return "ток " + AmperesText(currentAmperes, precisionText, format) +
         " А больше наибольшего аппарата " + std::to_string(kDeviceRatings.back()) + " А";
}

std::string NoFigureText(std::size_t sectionIndex, const THeatingConditions& conditions) {
  return "нет допустимого тока для " + SectionText(sectionIndex) + " (" +
         TableAndLayingText(conditions) + ")";
}

// The excess was decided on exact values, so at a coarse precision both numbers may print alike.
std::string CurrentAbovePermissibleText(double currentAmperes, const THeatingCheck& check,
                                        const std::string& precisionText, TNumberFormat format) {
  return "ток " + AmperesText(currentAmperes, precisionText, format) + " А больше допустимого " +
         PermissibleText(check, precisionText, format);
}

// Only a chosen device can lead here, since a proposed rating is never below the current.
std::string DeviceBelowCurrentText(double currentAmperes, const THeatingCheck& check,
                                   const std::string& precisionText, TNumberFormat format) {
  return "аппарат " + DeviceText(check.Device, format) + " А меньше тока " +
         AmperesText(currentAmperes, precisionText, format) + " А";
}

// Comes last in priority, when the current itself fits: 18 A in two copper 1,5 mm² wires in one
// pipe is within 19 A, but the proposed device is 20 A.
std::string DeviceAbovePermissibleText(const THeatingCheck& check, const std::string& precisionText,
                                       TNumberFormat format) {
  return "аппарат " + DeviceText(check.Device, format) + " А больше допустимого тока " +
         PermissibleText(check, precisionText, format);
}

std::string HeatingCheckText(const THeatingCheck& check, double currentAmperes,
                             const THeatingConditions& conditions, const std::string& precisionText,
                             TNumberFormat format) {
  std::string text = "нагрев: ток " + AmperesText(currentAmperes, precisionText, format) + " А";
  // Returns before the device is printed, because a fault leaves Device unset.
  if (check.Verdict == THeatingVerdict::hvFault) {
    return text + " — " + std::string(kHeatingFaultText) + ": " + check.Reason;
  }
  if (check.Norm) {
    text += ", допустимый " + AmperesText(check.PermissibleAmperes, precisionText, format) +
            " А (" + NormSourceText(conditions, format) + ")";
  }
  text += ", аппарат " + DeviceText(check.Device, format) + " А — " +
          std::string(HeatingVerdictText(check.Verdict));
  if (check.Verdict == THeatingVerdict::hvExceeds) text += ": " + check.Reason;
  return text;
}

// The chosen section is printed as passed in, not derived from the other two. With 10 mm² by drop
// and 4 mm² by heating, drop has the later index and is named as deciding; a criterion with no
// section counts as later still.
std::string SectionChoiceText(std::optional<std::size_t> byDrop,
                              std::optional<std::size_t> byHeating,
                              std::optional<std::size_t> chosen) {
  const TDecidingCriterion criterion = DecidingCriterion(byDrop, byHeating);
  // The verb is plural when both criteria are named.
  const std::string decides =
      criterion == TDecidingCriterion::dcBoth ? "определяют " : "определяет ";
  return "по потере " + SectionText(byDrop) + ", по нагреву " + SectionText(byHeating) + " — " +
         SectionText(chosen) + " (" + decides + std::string(DecidingCriterionText(criterion)) + ")";
}

std::string EveryCriterionSectionText(std::optional<std::size_t> byDrop,
                                      std::optional<std::size_t> byHeating,
                                      std::optional<std::size_t> chosen) {
  return "наименьшее сечение: " + SectionChoiceText(byDrop, byHeating, chosen);
}

std::string DropAloneSectionText(std::optional<std::size_t> byDrop) {
  return "наименьшее сечение по потере (нагрев не проверен): " + SectionText(byDrop);
}

}  // namespace vd
