#pragma once

#include <array>
#include <functional>
#include <string>

namespace vd {

// Text holders in the order of the defaults file's lines: power, voltage, length, section,
// cos phi. The main window binds them to its inputs.
using TTextSetter = std::function<void(const std::string&)>;
using TDefaultsHolders = std::array<TTextSetter, 5>;

// The file side of LoadDefaults: reads the defaults file of a kind and sets the holders in
// order, each line fetched after the previous holder is set. Every error is dropped silently:
// a missing file changes nothing, a short file sets the holders before the first missing line.
// DC never touches the fifth holder.
void LoadDefaultsInto(bool acMode, const TDefaultsHolders& holders) noexcept;

}  // namespace vd
