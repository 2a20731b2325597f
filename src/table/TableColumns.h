#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vd {

// The input columns of a table of sections, in the order in which a table is written.
enum class TTableColumn {
  tcName,
  tcFedFrom,
  tcKind,
  tcConnection,
  tcPower,
  tcVoltage,
  tcLength,
  tcSection,
  tcMaterial,
  tcCosPhi,
  tcLimit,
  tcDemandFactor,  // Кс of a feeder whose power is derived from the rows it feeds
};
inline constexpr int kTableColumnCount = 12;

// The result columns, written after the inputs.
enum class TResultColumn {
  rcInstalledPower,  // the plain sum of the powers a feeder feeds
  rcDesignPower,     // the power the row was computed with, typed or derived
  rcCurrent,
  rcDropVolts,
  rcDropPercent,
  rcSumPercent,
  rcVerdict,
  rcSmallestSection,
  rcPath,
};
inline constexpr int kResultColumnCount = 9;

struct TColumnNames {
  std::string_view Russian;  // the header's name, in the main window's words
  std::string_view English;  // accepted on reading, and the keys of the JSON output
};

const TColumnNames& ColumnNames(TTableColumn column) noexcept;
const TColumnNames& ColumnNames(TResultColumn column) noexcept;

// Whether a table can do without the column: a missing one reads as empty in every row.
bool IsOptionalColumn(TTableColumn column) noexcept;
// Whether the column holds a number text, read as the main window reads its input.
bool IsNumberColumn(TTableColumn column) noexcept;

// The input column that a header field names, in either language and any letter case.
std::optional<TTableColumn> FindColumn(std::string_view header);
// The result column that a header field names, the same way.
std::optional<TResultColumn> FindResultColumn(std::string_view header);

inline int Index(TTableColumn column) noexcept { return static_cast<int>(column); }

}  // namespace vd
