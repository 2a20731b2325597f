#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/number/Extended.h"
#include "platform/number/NumberText.h"

namespace vd {

// The allowed voltage drop, a percentage of the network voltage, as the user typed it. A drop is
// within the limit when DropFraction × 100 is at most the typed value, compared as exact numbers:
// neither the stored fraction nor the typed decimal is rounded first, so a drop that the window
// shows as "5" may still exceed "5" by a trace.
class TDropLimit {
 public:
  // nullopt when the text is no number or its value is not strictly between 0 and 100.
  static std::optional<TDropLimit> FromText(std::string_view text);

  const std::string& Text() const noexcept { return text_; }
  // Equality counts as within.
  bool Admits(double dropFraction) const;

 private:
  TDropLimit(std::string_view text, DecimalNumber exact, Extended nearest);

  std::string text_;
  DecimalNumber exact_;
  Extended nearest_;  // the value nearest to the text, which decides every case but a tie
};

// The allowed drop of a first start: the usual limit at the load.
inline constexpr std::string_view kDefaultDropLimit = "5";

}  // namespace vd
