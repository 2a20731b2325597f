#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/number/DecimalSeparator.h"
#include "table/TableComputation.h"
#include "table/TableLimit.h"
#include "table/TableReader.h"
#include "table/TableTree.h"

namespace vd {

// The header of the small tables below, in the order of the rows' fields.
inline constexpr std::string_view kHeader =
    "Участок;Питается от;Род тока;Подключение нагрузки;Мощность нагрузки (кВт);"
    "Напряжение сети (В);Длина участка сети (м);Сечение провода (мм. кв.);Материал провода;"
    "Cos ф;Допустимая потеря (%)\r\n";

// A table read and computed at the default limit and two decimals. The user's separator is a
// full stop throughout, which the table must not take up.
struct ComputedTable {
  explicit ComputedTable(std::string_view bytes, std::string_view limit = "5")
      : Table(ReadSectionTable(bytes)), Tree(Table) {
    SetDecimalSeparator(U'.');
    Result = ComputeTable(Table, Tree, TTableSettings{*ReadTableLimit(limit), "2"});
    SetDecimalSeparator(U',');
  }

  const TRowResult& Row(std::size_t i) const { return Result.Rows.at(i); }

  TSectionTable Table;
  TTableTree Tree;
  TTableResult Result;
};

inline std::string Csv(std::string_view rows) { return std::string(kHeader) + std::string(rows); }

}  // namespace vd
