#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/number/NumberFormat.h"

namespace vd {

// A feeder's load from the rows it feeds, Pр = Кс × ΣP, every figure held as the main window's
// power input holds its value, a Single: the fed rows' powers are added in order in the extended
// type and stored once as a Single, the sum times Кс is stored so again, and the result is
// written as the shortest text that the power input reads back to the very same Single. The row's
// request, and the main window given that text, then compute with that value, bit for bit.

// Кс as a cell gives it: empty is 1; else a number by the table's rule (TableNumber.h), greater
// than 0 and at most 1 as typed (exactly, not once stored) and not too small to be stored, with
// no leading 0 but before the comma, stored as the power input stores a number; nullopt for any
// other text.
std::optional<float> ReadDemandFactor(std::string_view text);

// The powers added in order in the extended type, stored as a Single. Throws
// EPlatformError(ekOverflow) beyond the single range.
float InstalledPower(std::span<const float> powers);

// The installed power times Кс, stored as a Single. Throws as InstalledPower.
float DesignPower(float installed, float factor);

// The shortest number text by the table's rule, with the format's separator, that the power
// input reads back to `power` (non-negative and finite); of two as short, the nearer.
std::string PowerText(float power, TNumberFormat format = kTableNumberFormat);

}  // namespace vd
