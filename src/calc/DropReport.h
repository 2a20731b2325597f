#pragma once

#include <string>
#include <vector>

#include "calc/CheckedRequest.h"
#include "calc/DropLimit.h"
#include "calc/DropSelection.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/number/NumberFormat.h"

namespace vd {

// The record of a check as plain text, one line per item ("\n" between lines): the inputs with
// their units, the network and connection, the model, the results, the verdict and the selection.
// Numbers are written in the format given, the user's when none is.
std::string DropReport(const TCheckedRequest& request, const TDropLimit& limit,
                       const TDropCheck& check, TNumberFormat format = UserNumberFormat());

// The report's lines up to its results, which every check of a request shares.
std::vector<std::string> RequestReportLines(const TCheckedRequest& request,
                                            TNumberFormat format = UserNumberFormat());
// The report's line of the allowed drop and the verdict, and its lines of the length at the
// request's section, which follow the smallest section's line.
std::string LimitReportLine(const TCheckedRequest& request, const TDropLimit& limit,
                            const TDropCheck& check, TNumberFormat format = UserNumberFormat());
std::vector<std::string> LengthReportLines(const TCheckedRequest& request, const TDropLimit& limit,
                                           const TDropCheck& check,
                                           TNumberFormat format = UserNumberFormat());
// The lines joined as the report writes them.
std::string ReportOfLines(const std::vector<std::string>& lines);

}  // namespace vd
