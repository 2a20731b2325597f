#pragma once

#include <array>
#include <string_view>

namespace vd {

// The standard conductor cross-sections in mm², smallest first, as the cross-section list shows
// them: the texts are fixed, with a comma, whatever the locale's decimal separator.
inline constexpr std::array<std::string_view, 17> kCrossSections = {
    "1,5", "2,5", "4",   "6",   "10",  "16",  "25",  "35", "50",
    "70",  "95",  "120", "150", "185", "240", "300", "400"};

}  // namespace vd
