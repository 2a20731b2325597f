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
  // What heating and the protective device are checked by (HeatingRule.h); empty: not checked,
  // the settings' default, the norm's reference, 1, a device proposed.
  tcLaying,
  tcAmbient,
  tcDerating,
  tcDevice,
};
inline constexpr int kTableColumnCount = 16;

// The result columns, written after the inputs.
enum class TResultColumn {
  rcInstalledPower,  // the plain sum of the powers a feeder feeds
  rcDesignPower,     // the power the row was computed with, typed or derived
  rcCurrent,
  rcDropVolts,
  rcDropPercent,
  rcSumPercent,
  rcVerdict,
  rcPermissible,  // Iz of the row's own section; empty where heating is not checked
  rcDevice,       // the chosen or proposed rating; empty where heating is not checked
  rcHeating,
  rcSmallestSection,
  rcDecidedBy,
  rcPath,
};
inline constexpr int kResultColumnCount = 13;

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
