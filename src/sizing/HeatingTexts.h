#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/number/NumberFormat.h"
#include "sizing/ExactDecimal.h"
#include "sizing/HeatingRule.h"

namespace vd {

// The words in which the check window, the table of sections and the command tell heating, kept
// once so that they agree. Numbers are the main window's display texts at the chosen decimals
// (a current reads as the table's current cell); a number the platform cannot show at them gives
// its message instead. Every text that shows a figure of copper table 1.3.6 for a four-core cable
// says that its factor is taken by analogy.

// The verdict's word for the row's "Нагрев" cell.
inline constexpr std::string_view kHeatingWithinText = "в пределах";
inline constexpr std::string_view kHeatingExceedsText = "превышает";
inline constexpr std::string_view kHeatingFaultText = "ошибка";
inline constexpr std::string_view kHeatingNotCheckedText = "не проверен";
std::string_view HeatingVerdictText(THeatingVerdict verdict) noexcept;

// Where heating is not checked (no laying given): the check window's line in place of the check,
// and the deciding criterion's cell, which says that the section is by the drop alone.
inline constexpr std::string_view kHeatingNotCheckedLineText =
    "нагрев не проверен: прокладка не указана";
inline constexpr std::string_view kDropAloneCriterionText = "потеря (нагрев не проверен)";

// Amperes as the main window shows a number: "23,58".
std::string AmperesText(double amperes, const std::string& precisionText, TNumberFormat format);
// A device's rating: a chosen one as typed, in the format ("16,5"), a proposed one as is ("25").
std::string DeviceText(TExactDecimal device, TNumberFormat format);
// "2,5 мм²", or "нет".
std::string SectionText(std::optional<std::size_t> sectionIndex);
// "+40 °C", "0 °C", "−5 °C".
std::string TemperatureText(int celsius);

// Where the figure comes from and what corrects it: "табл. 1.3.4, 3 провода в трубе", "табл.
// 1.3.6, кабель четырехжильный в воздухе: трехжильный × 0,92 по аналогии", then "; среда +40 °C
// × 0,87" for a medium other than the reference, "; поправка × 0,8" for a correction factor
// other than 1.
std::string NormSourceText(const THeatingConditions& conditions, TNumberFormat format);
// After a figure taken by analogy: " (табл. 1.3.6, трехжильный × 0,92 по аналогии)"; empty for
// any other figure.
std::string AnalogyNoteText(const TNormCurrent& norm, TNumberFormat format);

// The reasons of CheckHeating, in its order of priority.
// "температура среды +60 °C вне табл. 1.3.3 (от −5 до +50 °C)"
std::string AmbientOutsideTableText(const THeatingConditions& conditions);
// "ток 1700 А больше наибольшего аппарата 1600 А"
std::string NoRatingText(double currentAmperes, const std::string& precisionText,
                         TNumberFormat format);
// "нет допустимого тока для 1,5 мм² (табл. 1.3.5, открыто)"
std::string NoFigureText(std::size_t sectionIndex, const THeatingConditions& conditions);
// "ток 23,58 А больше допустимого 19 А"
std::string CurrentAbovePermissibleText(double currentAmperes, const THeatingCheck& check,
                                        const std::string& precisionText, TNumberFormat format);
// "аппарат 16 А меньше тока 23,58 А"
std::string DeviceBelowCurrentText(double currentAmperes, const THeatingCheck& check,
                                   const std::string& precisionText, TNumberFormat format);
// "аппарат 32 А больше допустимого тока 27 А"
std::string DeviceAbovePermissibleText(const THeatingCheck& check, const std::string& precisionText,
                                       TNumberFormat format);

// The check window's line of one check: "нагрев: ток 23,58 А, допустимый 25 А (табл. 1.3.4, 3
// провода в трубе), аппарат 25 А — в пределах", "… — превышает: <reason>"; without a figure
// "нагрев: ток 23,58 А, аппарат 25 А — превышает: нет допустимого тока …"; for a fault "нагрев:
// ток 1700 А — ошибка: <reason>".
std::string HeatingCheckText(const THeatingCheck& check, double currentAmperes,
                             const THeatingConditions& conditions, const std::string& precisionText,
                             TNumberFormat format);

// "по потере 1,5 мм², по нагреву 2,5 мм² — 2,5 мм² (определяет нагрев)": the first section that
// each criterion allows on its own, the first that both allow (`chosen`, found by the caller, which
// is none where the drop needs a section past the laying's last figure) and the criterion that
// decides; "(определяют потеря и нагрев)" when both first allow the same one.
std::string SectionChoiceText(std::optional<std::size_t> byDrop,
                              std::optional<std::size_t> byHeating,
                              std::optional<std::size_t> chosen);
// The same after "наименьшее сечение: ".
std::string EveryCriterionSectionText(std::optional<std::size_t> byDrop,
                                      std::optional<std::size_t> byHeating,
                                      std::optional<std::size_t> chosen);
// Where heating is not checked: "наименьшее сечение по потере (нагрев не проверен): 1,5 мм²".
std::string DropAloneSectionText(std::optional<std::size_t> byDrop);

}  // namespace vd
