#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/number/DecimalSeparator.h"
#include "table/compute/TableComputation.h"
#include "table/compute/TableLimit.h"
#include "table/compute/TableTree.h"
#include "table/file/TableReader.h"

namespace vd {

// The header of the small tables below, in the order of the rows' fields.
inline constexpr std::string_view kHeader =
    "Участок;Питается от;Род тока;Подключение нагрузки;Мощность нагрузки (кВт);"
    "Напряжение сети (В);Длина участка сети (м);Сечение провода (мм. кв.);Материал провода;"
    "Cos ф;Допустимая потеря (%)\r\n";

// Three levels, both kinds, all connections and materials, and numbers a Single cannot hold.
inline constexpr std::string_view kThreeLevels =
    "Ввод;;~;3ф;72,3;380;60;120;алюминий;0,9;\r\n"
    "ЩР;Ввод;~;3ф;24,1;380;25;16;медь;0,93;\r\n"
    "Розетки;ЩР;~;1ф;3,3;220;18,7;4;медь;0,95;\r\n"
    "Кондиционер;ЩР;~;2ф+N;6,2;380;25;2,5;Cu;0,9;\r\n"
    "ЩО;Ввод;~;3ф;6;380;30;6;Al;1;\r\n"
    "Свет;ЩО;~;1ph;0,8;220;25,3;1,5;медь;0,95;3\r\n"
    "ЩПТ;;=;;1,2;24;3;25;медь;;\r\n"
    "Аварийный свет;ЩПТ;=;;0,1;24;15;6;медь;;\r\n";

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
