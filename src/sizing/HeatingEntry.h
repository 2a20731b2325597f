#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/number/DecimalSeparator.h"
#include "platform/number/NumberFormat.h"
#include "settings/HeatingFile.h"
#include "sizing/HeatingRule.h"

namespace vd {

// The check window's heating inputs (desktop and page alike) read from their texts: a laying by
// its Russian name, the medium temperature, the correction factor and the device's rating, under
// the table's rule for numbers. An empty text is the input's default. A text that is none of its
// input's values is refused with a message, as the allowed drop's is.

enum class THeatingField { hfLaying, hfAmbient, hfDerating, hfDevice };

// The text of one input among the four.
std::string& HeatingTextOf(THeatingTexts& texts, THeatingField field);

// What the inputs say, once read.
struct THeatingEntry {
  std::optional<TLaying> Laying;  // none: heating is not checked
  std::optional<int> AmbientC;    // none: the table's reference
  TExactDecimal Derating{1, 0};
  std::optional<TExactDecimal> Device;  // none: proposed for the current
};

// The laying of a Russian name as LayingNames gives it, compared as a table compares it
// (WordKey: any letter case, ё as е); none for "", an English name and any other text.
std::optional<TLaying> LayingOfName(std::string_view russianName);

// Why the text is not a value of its input, as the box that refuses it says; none when it is.
std::optional<std::string> HeatingTextRefusal(THeatingField field, std::string_view text,
                                              TNumberFormat format = UserNumberFormat());

// The four inputs, or none when any of them is refused.
std::optional<THeatingEntry> ReadHeatingTexts(const THeatingTexts& texts,
                                              TNumberFormat format = UserNumberFormat());

// The texts the file keeps, or every input's default when it keeps none or any of its texts is
// refused: a damaged file is as good as none.
THeatingTexts StoredHeatingTexts(TNumberFormat format = UserNumberFormat());

// What the check compares for a request of the main window's material (0 copper, 1 aluminium);
// none when heating is not checked: no laying chosen, or no material the norm has a table for.
std::optional<THeatingConditions> HeatingConditions(const THeatingEntry& entry, int materialIndex);

}  // namespace vd
