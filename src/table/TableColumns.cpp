#include "table/TableColumns.h"

#include <string>

#include "platform/text/WordKey.h"

namespace vd {

namespace {

constexpr std::array<TColumnNames, kTableColumnCount> kInputNames{{
    {"Участок", "name"},
    {"Питается от", "fed_from"},
    {"Род тока", "kind"},
    {"Подключение нагрузки", "connection"},
    {"Мощность нагрузки (кВт)", "power_kw"},
    {"Напряжение сети (В)", "voltage_v"},
    {"Длина участка сети (м)", "length_m"},
    {"Сечение провода (мм. кв.)", "section_mm2"},
    {"Материал провода", "material"},
    {"Cos ф", "cos_phi"},
    {"Допустимая потеря (%)", "limit_pct"},
    {"Кс", "demand_factor"},
    {"Прокладка", "laying"},
    {"Температура среды (°C)", "ambient_c"},
    {"Поправочный коэффициент", "derating"},
    {"Аппарат защиты (А)", "device_a"},
}};

constexpr std::array<TColumnNames, kResultColumnCount> kResultNames{{
    {"Установленная мощность (кВт)", "installed_kw"},
    {"Расчетная мощность (кВт)", "design_kw"},
    {"Ток (А)", "current_a"},
    {"Потеря (В)", "drop_v"},
    {"Потеря (%)", "drop_pct"},
    {"Потеря от источника (%)", "drop_from_source_pct"},
    {"Вывод", "verdict"},
    {"Допустимый ток (А)", "permissible_a"},
    {"Аппарат (А)", "device_rating_a"},
    {"Нагрев", "heating"},
    {"Наименьшее сечение (мм. кв.)", "smallest_section_mm2"},
    {"Определяет", "decided_by"},
    {"Путь", "path"},
}};

}  // namespace

const TColumnNames& ColumnNames(TTableColumn column) noexcept {
  return kInputNames[static_cast<std::size_t>(column)];
}

const TColumnNames& ColumnNames(TResultColumn column) noexcept {
  return kResultNames[static_cast<std::size_t>(column)];
}

bool IsOptionalColumn(TTableColumn column) noexcept {
  switch (column) {
    case TTableColumn::tcFedFrom:
    case TTableColumn::tcConnection:
    case TTableColumn::tcCosPhi:
    case TTableColumn::tcLimit:
    case TTableColumn::tcDemandFactor:
    case TTableColumn::tcLaying:
    case TTableColumn::tcAmbient:
    case TTableColumn::tcDerating:
    case TTableColumn::tcDevice:
      return true;
    default:
      return false;
  }
}

bool IsNumberColumn(TTableColumn column) noexcept {
  switch (column) {
    case TTableColumn::tcPower:
    case TTableColumn::tcVoltage:
    case TTableColumn::tcLength:
    case TTableColumn::tcSection:
    case TTableColumn::tcCosPhi:
    case TTableColumn::tcLimit:
    case TTableColumn::tcDemandFactor:
    case TTableColumn::tcAmbient:
    case TTableColumn::tcDerating:
    case TTableColumn::tcDevice:
      return true;
    default:
      return false;
  }
}

namespace {

// The keys of both names of each column, made once: a header may hold millions of fields.
template <std::size_t kCount>
std::array<std::array<std::string, 2>, kCount> KeysOf(
    const std::array<TColumnNames, kCount>& names) {
  std::array<std::array<std::string, 2>, kCount> keys;
  for (std::size_t i = 0; i < kCount; ++i) {
    keys[i] = {WordKey(names[i].Russian), WordKey(names[i].English)};
  }
  return keys;
}

template <typename TColumn, std::size_t kCount>
std::optional<TColumn> FindIn(const std::array<std::array<std::string, 2>, kCount>& keys,
                              std::string_view header) {
  const std::string key = WordKey(header);
  for (std::size_t i = 0; i < kCount; ++i) {
    if (key == keys[i][0] || key == keys[i][1]) return static_cast<TColumn>(i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<TTableColumn> FindColumn(std::string_view header) {
  static const auto kKeys = KeysOf(kInputNames);
  return FindIn<TTableColumn>(kKeys, header);
}

std::optional<TResultColumn> FindResultColumn(std::string_view header) {
  static const auto kKeys = KeysOf(kResultNames);
  return FindIn<TResultColumn>(kKeys, header);
}

}  // namespace vd
