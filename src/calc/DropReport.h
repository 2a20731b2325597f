#pragma once

#include <string>

#include "calc/CheckedRequest.h"
#include "calc/DropLimit.h"
#include "calc/DropSelection.h"

namespace vd {

// The record of a check as plain text, one line per item ("\n" between lines): the inputs with
// their units, the network and connection, the model, the results, the verdict and the selection.
std::string DropReport(const TCheckedRequest& request, const TDropLimit& limit,
                       const TDropCheck& check);

}  // namespace vd
