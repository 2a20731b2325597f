#pragma once

#include <string>

#include "table/SectionTable.h"

namespace vd {

// The sections of a table file on disk (TableReader.h), its bytes refused past kMaxTableBytes
// before they are all held. Throws the platform's "Cannot open file" or ETableFileError.
TSectionTable LoadSectionTable(const std::string& name);

}  // namespace vd
