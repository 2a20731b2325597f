#pragma once

#include <string>

#include "calc/DropLimit.h"
#include "calc/DropSelection.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/number/NumberFormat.h"

namespace vd {

// The percent of a drop in a line that tells its verdict against the allowed drop: the main
// window's text at the chosen decimals, unless that text reads on the other side of the limit than
// the exact verdict (it exceeds the limit but its text is at most the limit, or it is within but
// its text is above). Then the exact percent with as many more decimals as it takes to read on the
// verdict's side: "5,0004" where "5" would hide that the drop exceeds 5 %. Neither the stored
// values nor the verdict change; a text the platform refuses (its message) is given as it is.
// Written in the format given, the user's when none is.
std::string VerdictPercentText(double dropFraction, TVerdict verdict,
                               const std::string& precisionText, const TDropLimit& limit,
                               TNumberFormat format = UserNumberFormat());

// dropFraction × 100 written out exactly, with the format's separator and no trailing zeros
// ("4,7200000000000000621724893790087662637233734130859375"); dropFraction is finite.
std::string ExactPercentText(double dropFraction, TNumberFormat format = UserNumberFormat());

}  // namespace vd
