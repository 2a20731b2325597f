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
  crNext,
  // The heating inputs above the limit and the rows that heating added, at the end so that the
  // first ones keep their numbers.
  crLaying,
  crAmbient,
  crDerating,
  crDevice,
  crHeating,
  crSectionCaption,
};

// The rows that are inputs: the limit, then the heating inputs in the order of THeatingField.
inline constexpr TCheckRow kCheckInputRows[] = {TCheckRow::crLimit, TCheckRow::crLaying,
                                                TCheckRow::crAmbient, TCheckRow::crDerating,
                                                TCheckRow::crDevice};

// Each row's control by TCheckRow: the desktop window's names, which the page's markup takes as
// ids.
inline constexpr std::string_view kCheckRowControls[] = {
    "LimitBox",      "InputsValue", "ResultsValue", "VerdictValue",        "SectionValue",
    "LengthCaption", "LengthValue", "NextValue",    "LayingBox",           "AmbientEdit",
    "DeratingEdit",  "DeviceEdit",  "HeatingValue", "SectionValue-caption"};
static_assert(std::size(kCheckRowControls) ==
              static_cast<std::size_t>(TCheckRow::crSectionCaption) + 1);

}  // namespace vd
