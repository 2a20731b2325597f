#pragma once

#include <memory>
#include <string>

#include "platform/files/StringList.h"

namespace vd {

// The start-up precision load: creates the list, reads "apple.kdt" into it (an open error
// propagates to the caller) and sets the text to the first character of the list's joined text
// (a CR when the first line is empty, empty when there are no lines). The list keeps the first
// line's first character only: nothing else of it is used.
void LoadPrecision(std::unique_ptr<TStringList>& precisionList, std::string& precisionText);

}  // namespace vd
