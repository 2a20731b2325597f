#pragma once

#include <cstddef>
#include <string_view>

namespace vd {

// What the page's check view shows, row by row, in the order of its markup.
enum class TCheckRow {
  crLimit,
  crInputs,
  crResults,
  crVerdict,
  crSection,
  crLengthCaption,
  crLength,
  crNext
};

// Each row's control by TCheckRow: the desktop window's names, which the page's markup takes as
// ids.
inline constexpr std::string_view kCheckRowControls[] = {
    "LimitBox",     "InputsValue",   "ResultsValue", "VerdictValue",
    "SectionValue", "LengthCaption", "LengthValue",  "NextValue"};
static_assert(std::size(kCheckRowControls) == static_cast<std::size_t>(TCheckRow::crNext) + 1);

}  // namespace vd
