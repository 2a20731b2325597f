#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/number/Extended.h"
#include "platform/number/NumberText.h"

namespace vd {

// Why a text is no allowed drop.
enum class TLimitRefusal {
  lrNotALimit,  // not digits with at most one separator, or not strictly between 0 and 100
  lrTooLong,    // its plain form has more than TDropLimit::kMaxChars characters
};

// The allowed voltage drop, a percentage of the network voltage. A drop is within the limit when
// DropFraction × 100 is at most the limit, compared as exact numbers: neither the stored fraction
// nor the typed decimal is rounded first, so a drop that the window shows as "5" may still exceed
// "5" by a trace.
class TDropLimit {
 public:
  // The longest plain form taken: every limit must read back from its file as it was stored, and
  // its verdict line must still wrap within the window.
  static constexpr std::size_t kMaxChars = 32;

  // Only digits with at most one separator (the platform's) and at least one digit: no blanks,
  // signs or exponents, whichever way the text came in.
  static std::variant<TDropLimit, TLimitRefusal> Read(std::string_view text);
  // Read, without the reason.
  static std::optional<TDropLimit> FromText(std::string_view text);

  // The plain form: no leading zeros before the separator but one, no trailing zeros after it
  // and no separator without digits after it ("0,5", "5").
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
