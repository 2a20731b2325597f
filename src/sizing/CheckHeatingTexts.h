#pragma once

#include <optional>
#include <string>

#include "calc/CheckedRequest.h"
#include "calc/DropLimit.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/number/NumberFormat.h"
#include "sizing/CheckWithHeating.h"
#include "sizing/HeatingEntry.h"

namespace vd {

// The check window's lines of heating and of the smallest section by every criterion, and its
// report with them, desktop and page alike. Numbers are the main window's display texts at the
// request's decimals (as DropCheckTexts.h writes them), in the format given.

// The heating line: "ток 23,58 А, допустимый 25 А (табл. 1.3.4, 3 провода в трубе), аппарат 25 А —
// в пределах", or "не проверен: прокладка не указана".
std::string HeatingLineText(const TCheckWithHeating& check, const TCheckedRequest& request,
                            const THeatingEntry& entry, TNumberFormat format = UserNumberFormat());
// Whether the heating line tells a section within; none where heating is not checked.
std::optional<bool> HeatingWithin(const TCheckWithHeating& check);

// The smallest section's caption: it says when the section is chosen by the drop alone.
std::string SmallestSectionCaption(bool heatingChecked);
// The smallest section by every criterion, with the one that decides and the drop at it; by the
// drop alone where heating is not checked (SmallestSectionText).
std::string CheckedSectionText(const TCheckWithHeating& check, const std::string& precisionText,
                               const TDropLimit& limit, TNumberFormat format = UserNumberFormat());

// The check window's report: DropReport's lines with the heating inputs, the heating line and
// the smallest section by every criterion.
std::string HeatingCheckReport(const TCheckedRequest& request, const TDropLimit& limit,
                               const TCheckWithHeating& check, const THeatingEntry& entry,
                               TNumberFormat format = UserNumberFormat());

}  // namespace vd
