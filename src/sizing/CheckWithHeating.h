#pragma once

#include <cstddef>
#include <optional>

#include "calc/CheckedRequest.h"
#include "calc/DropLimit.h"
#include "calc/DropSelection.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/number/NumberFormat.h"
#include "sizing/HeatingEntry.h"
#include "sizing/HeatingRule.h"

namespace vd {

// The check window's whole answer for one request of the main window: the drop's check
// (calc/DropSelection.h) and, where a laying is chosen, the heating of the request's own section
// and the smallest section that both the drop and heating allow. Every section's current is that
// of the section's drop trial (TrySection), as the window's lines show it; the request's own is
// the main window's stored current. The desktop window and the page call this, nothing else.

struct THeatingSelection {
  // The request's section among kCrossSections; none for a section typed that the list lacks,
  // for which the norm has no figure.
  std::optional<std::size_t> OwnIndex;
  THeatingCheck Own;  // the request's section at its stored current, when OwnIndex
  // The first section of the list that each criterion allows on its own, and both together.
  std::optional<std::size_t> ByDrop;
  std::optional<std::size_t> ByHeating;
  std::optional<std::size_t> Chosen;
  TDecidingCriterion Decides = TDecidingCriterion::dcBoth;
  TTrial ChosenTrial;  // the drop trial of Chosen, when there is one
};

struct TCheckWithHeating {
  TDropCheck Drop;
  std::optional<THeatingSelection> Heating;  // none: heating is not checked
};

TCheckWithHeating CheckWithHeating(const TCheckedRequest& request, const TDropLimit& limit,
                                   const THeatingEntry& heating,
                                   TNumberFormat format = UserNumberFormat());

// The index of a section text in kCrossSections, whatever the format's separator; none when the
// list lacks it.
std::optional<std::size_t> CrossSectionIndex(std::string_view sectionText, TNumberFormat format);

}  // namespace vd
