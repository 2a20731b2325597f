#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/number/NumberFormat.h"
#include "sizing/HeatingRule.h"
#include "table/SectionTable.h"

namespace vd {

// What a row's four heating texts say (Прокладка, Температура среды, Поправочный коэффициент,
// Аппарат защиты), each read under the table's rule for numbers; an empty laying or temperature
// takes the table's default, which may be none. A bad text is the row's fault under its column,
// looked for in the columns' order whether or not heating is checked, as a bad power is.
struct TRowHeatingTexts {
  std::optional<THeatingConditions> Conditions;  // none: heating is not checked
  std::optional<TTableColumn> FaultColumn;       // a text that cannot be used, and why
  std::string Fault;
};

TRowHeatingTexts ReadRowHeating(const TSectionRow& row, TConductorMaterial material,
                                std::optional<TLaying> defaultLaying,
                                std::optional<int> defaultAmbientC, TNumberFormat format);

// The check of a row's own section (CheckHeating), its section given as an item of the
// cross-section list, or the list's size for one that is no item of it, which no table of the
// norm lists either: that one is named by its text ("нет допустимого тока для 3 мм², такого
// сечения нет в табл. 1.3.4").
THeatingCheck CheckOwnSection(double currentAmperes, std::size_t sectionIndex,
                              std::string_view sectionText, const THeatingConditions& conditions,
                              const std::string& precisionText, TNumberFormat format);

}  // namespace vd
