#pragma once

#include <string_view>

namespace vd {

// The calculation's own texts, byte for byte as the user sees them. \r is the line break of a
// message box. "cos" and the "I" of the current prefix are Latin letters; "ф" and "р" are
// Cyrillic.

// Refusals (mtError, mbOK).
inline constexpr std::string_view kPowerRefusal =
    "Введите корректные данные в поле ввода\r мощности нагрузки";
inline constexpr std::string_view kVoltageRefusal =
    "Введите корректные данные в поле ввода\r напряжения сети";
inline constexpr std::string_view kLengthRefusal =
    "Введите корректные данные в поле ввода\r длины участка сети";
inline constexpr std::string_view kSectionRefusal =
    "Введите корректные данные в поле ввода\r сечения провода";
inline constexpr std::string_view kCosPhiZeroRefusal =
    "Введите корректные данные в поле ввода cos ф\rcos ф не может быть равен нулю";
inline constexpr std::string_view kCosPhiAboveOneRefusal =
    "Введите корректные данные в поле ввода cos ф\rcos ф не может быть больше единицы";

// Missing-comma questions (mbYesNo): mtWarning, the cos φ one mtError.
inline constexpr std::string_view kPowerCommaQuestion =
    "Возможно, не хватает запятой в поле ввода\r мощности нагрузки. Исправить?";
inline constexpr std::string_view kVoltageCommaQuestion =
    "Возможно, не хватает запятой в поле ввода\r напряжения сети. Исправить?";
inline constexpr std::string_view kLengthCommaQuestion =
    "Возможно, не хватает запятой в поле ввода\r длины участка сети. Исправить?";
inline constexpr std::string_view kSectionCommaQuestion =
    "Возможно, не хватает запятой в поле ввода\r сечения провода. Исправить?";
inline constexpr std::string_view kCosPhiCommaQuestion =
    "Введите корректные данные в поле ввода cos ф\rВозможно, не хватает запятой. Исправить?";

// The percent step could not be rounded at the chosen number of decimals (mtError, mbOK).
inline constexpr std::string_view kPrecisionError = "Указана неверная точность вычислений";

// Prefix of the current's result text.
inline constexpr std::string_view kCurrentPrefix = "Iр = ";

}  // namespace vd
