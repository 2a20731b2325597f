#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/number/DecimalSeparator.h"
#include "platform/number/Extended.h"
#include "platform/number/NumberFormat.h"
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
// "5" by a trace. A limit holds its digits, not the separator it was typed with: it is written in
// the format of whoever shows it, so one limit reads alike in every window of one format.
class TDropLimit {
 public:
  // The longest plain form taken: every limit must read back from its file as it was stored, and
  // its verdict line must still wrap within the window.
  static constexpr std::size_t kMaxChars = 32;

  // Only digits with at most one separator (the format's; the user's when none is given) and at
  // least one digit: no blanks, signs or exponents, whichever way the text came in.
  static std::variant<TDropLimit, TLimitRefusal> Read(std::string_view text,
                                                      TNumberFormat format = UserNumberFormat());
  // Read, without the reason.
  static std::optional<TDropLimit> FromText(std::string_view text,
                                            TNumberFormat format = UserNumberFormat());

  // The plain form in the format given: no leading zeros before the separator but one, no
  // trailing zeros after it and no separator without digits after it ("0,5", "5").
  std::string Text(TNumberFormat format = UserNumberFormat()) const;
  // Equality counts as within.
  bool Admits(double dropFraction) const;

 private:
  TDropLimit(std::string whole, std::string fraction, DecimalNumber exact, Extended nearest);

  std::string whole_;     // the plain form's digits before the separator, "0" at least
  std::string fraction_;  // and after it, empty for a whole number
  DecimalNumber exact_;
  Extended nearest_;  // the value nearest to the text, which decides every case but a tie
};

// The allowed drop of a first start: the usual limit at the load.
inline constexpr std::string_view kDefaultDropLimit = "5";

}  // namespace vd
