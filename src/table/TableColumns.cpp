#include "table/TableColumns.h"

#include "table/WordKey.h"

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
}};

constexpr std::array<TColumnNames, kResultColumnCount> kResultNames{{
    {"Ток (А)", "current_a"},
    {"Потеря (В)", "drop_v"},
    {"Потеря (%)", "drop_pct"},
    {"Потеря от источника (%)", "drop_from_source_pct"},
    {"Вывод", "verdict"},
    {"Наименьшее сечение (мм. кв.)", "smallest_section_mm2"},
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
  return column == TTableColumn::tcFedFrom || column == TTableColumn::tcConnection ||
         column == TTableColumn::tcCosPhi || column == TTableColumn::tcLimit;
}

bool IsNumberColumn(TTableColumn column) noexcept {
  switch (column) {
    case TTableColumn::tcPower:
    case TTableColumn::tcVoltage:
    case TTableColumn::tcLength:
    case TTableColumn::tcSection:
    case TTableColumn::tcCosPhi:
    case TTableColumn::tcLimit:
      return true;
    default:
      return false;
  }
}

std::optional<TTableColumn> FindColumn(std::string_view header) {
  const std::string key = WordKey(header);
  for (int i = 0; i < kTableColumnCount; ++i) {
    const TColumnNames& names = kInputNames[static_cast<std::size_t>(i)];
    if (key == WordKey(names.Russian) || key == WordKey(names.English)) {
      return static_cast<TTableColumn>(i);
    }
  }
  return std::nullopt;
}

}  // namespace vd
